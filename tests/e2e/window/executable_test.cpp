// What the executable carries: its own icon at 32 x 32 and 16 x 16, a manifest that asks for the
// common controls 6.0.0.0 and declares the program aware of each monitor's scale, and its
// version.
#include <string>

#include "tests/e2e/window/running_window.h"

namespace e2e {
namespace {

class Executable : public testing::Test {
 protected:
  void SetUp() override {
    module_ = LoadLibraryExW(ProgramsUnderTest().quorvane.c_str(), nullptr,
                             LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module_, nullptr) << "quorvane.exe cannot be read";
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }

  std::string Resource(const wchar_t* type, int id) const {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
    if (!found) return {};
    const char* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    return std::string(data, SizeofResource(module_, found));
  }

  HMODULE module_ = nullptr;
};

// The icon group's directory names each image the executable carries; LoadImageW would stretch the
// nearest image to any size asked for, so it cannot tell a missing size.
TEST_F(Executable, CarriesItsIconInBothSizes) {
  const std::string group = Resource(RT_GROUP_ICON, 1);
  ASSERT_GE(group.size(), 6u) << "no icon group";
  const auto word = [](const std::string& bytes, std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
  };
  const unsigned count = word(group, 4);
  ASSERT_EQ(group.size(), 6u + 14u * count) << "icon group directory of the wrong length";
  for (int size : {32, 16}) {
    int id = -1;
    for (unsigned entry = 0; entry < count; ++entry) {
      const std::size_t at = 6 + 14 * entry;  // GRPICONDIRENTRY: width, height, ..., id at 12
      if (static_cast<unsigned char>(group[at]) == size &&
          static_cast<unsigned char>(group[at + 1]) == size)
        id = static_cast<int>(word(group, at + 12));
    }
    ASSERT_NE(id, -1) << "no " << size << " x " << size << " image in the icon group";
    const std::string image = Resource(RT_ICON, id);
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER)) << "icon image " << id << " missing";
    BITMAPINFOHEADER header{};
    image.copy(reinterpret_cast<char*>(&header), sizeof header);
    EXPECT_EQ(header.biWidth, size);
    EXPECT_EQ(header.biHeight, 2 * size) << "an icon bitmap holds the colour and the mask";
  }
}

TEST_F(Executable, AsksForTheCommonControlsSix) {
  const std::string manifest = Resource(MAKEINTRESOURCEW(24), 1);
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  const auto controls = manifest.find("name=\"Microsoft.Windows.Common-Controls\"");
  ASSERT_NE(controls, std::string::npos) << manifest;
  EXPECT_NE(manifest.find("version=\"6.0.0.0\"", controls), std::string::npos) << manifest;
}

// The scale awareness as the system's loader reads it from the manifest: per monitor v2, then
// per monitor, on Windows 10; per monitor on 8.1 and system-wide on 7 from the older setting.
TEST(ExecutableManifest, DeclaresItselfAwareOfEachMonitorsScale) {
  ACTCTXW context{};
  context.cbSize = sizeof context;
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = ProgramsUnderTest().quorvane.c_str();
  context.lpResourceName = MAKEINTRESOURCEW(1);
  HANDLE activation = CreateActCtxW(&context);
  ASSERT_NE(activation, INVALID_HANDLE_VALUE) << "the manifest cannot be read: " << GetLastError();
  const auto setting = [&](const wchar_t* name_space, const wchar_t* name) {
    wchar_t value[64] = {};
    SIZE_T written = 0;
    const bool found = QueryActCtxSettingsW(0, activation, name_space, name, value, 64, &written);
    return found ? std::wstring(value) : std::wstring(L"(not set)");
  };
  EXPECT_EQ(
      Utf8(setting(L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness")),
      "PerMonitorV2, PerMonitor");
  EXPECT_EQ(Utf8(setting(L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware")),
            "true/pm");
  ReleaseActCtx(activation);
}

TEST_F(Executable, CarriesItsVersion) {
  const std::string version = Resource(MAKEINTRESOURCEW(16), 1);
  ASSERT_GE(version.size(), 40u + sizeof(VS_FIXEDFILEINFO)) << "no version information";
  // VS_VERSIONINFO: a header, the key L"VS_VERSION_INFO", padding, then the fixed part.
  const auto signature = version.find(std::string("\xBD\x04\xEF\xFE", 4));
  ASSERT_NE(signature, std::string::npos) << "no fixed version part";
  VS_FIXEDFILEINFO fixed{};
  version.copy(reinterpret_cast<char*>(&fixed), sizeof fixed, signature);
  EXPECT_EQ(HIWORD(fixed.dwFileVersionMS), 1u);
  EXPECT_EQ(LOWORD(fixed.dwFileVersionMS), 2u);
  EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
}

}  // namespace
}  // namespace e2e
