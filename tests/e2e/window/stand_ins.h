// What the utilities act on, set up for one test: a stand-in for the system's calculator, and
// the client print folder with the windows that show it.
#pragma once

#include <windows.h>

#include <filesystem>
#include <vector>

namespace e2e {

// The stand-in put in the system directory as calc.exe for one test (a Wine prefix lets the test
// write there); the calculator that stood there, if any, comes back at the end. A run that ended
// before it could clean up is tidied up first.
class SystemCalculator {
 public:
  SystemCalculator();
  ~SystemCalculator() { PutBack(); }
  SystemCalculator(const SystemCalculator&) = delete;
  bool placed() const { return placed_; }
  std::filesystem::path marker() const { return directory_ / L"planted-calc-ran"; }

 private:
  std::filesystem::path Calc() const { return directory_ / L"calc.exe"; }
  std::filesystem::path Saved() const { return directory_ / L"calc.exe.quorvane-saved"; }
  void PutBack() const;

  std::filesystem::path directory_;
  bool placed_ = false;
};

extern const std::filesystem::path kClientFolder;

// Top-level windows of other programs whose title names the client print folder.
std::vector<HWND> FolderWindows(DWORD quorvane);

// The folder, made for one test when the prefix lacks it, and removed again.
class ClientFolder {
 public:
  ClientFolder();
  ~ClientFolder();
  ClientFolder(const ClientFolder&) = delete;

 private:
  bool made_;
};

}  // namespace e2e
