#include "tests/e2e/driver/pixels.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace e2e {

Pixels::Pixels(HDC source, int x, int y, int width, int height) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
  GdiFlush();
  const auto* bgra = static_cast<const DWORD*>(bits);
  colours_.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int i = 0; i < width * height; ++i) {
    const DWORD pixel = bgra[i];  // blue in the low byte
    colours_.push_back(RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)));
  }
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

Pixels Pixels::FromScreen(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  HDC screen = GetDC(nullptr);
  Pixels pixels(screen, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  ReleaseDC(nullptr, screen);
  return pixels;
}

Pixels Pixels::FromWindowDc(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  HDC dc = GetWindowDC(window);
  Pixels pixels(dc, 0, 0, rect.right - rect.left, rect.bottom - rect.top);
  ReleaseDC(window, dc);
  return pixels;
}

COLORREF Pixels::At(int x, int y) const {
  return colours_[static_cast<std::size_t>(y * width_ + x)];
}

int Pixels::Count(COLORREF colour) const {
  return static_cast<int>(std::count(colours_.begin(), colours_.end(), colour));
}

Pixels Pixels::Part(const RECT& area) const {
  const int left = std::clamp<int>(area.left, 0, width_);
  const int top = std::clamp<int>(area.top, 0, height_);
  const int right = std::clamp<int>(area.right, left, width_);
  const int bottom = std::clamp<int>(area.bottom, top, height_);
  Pixels part(right - left, bottom - top);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) part.colours_.push_back(At(x, y));
  }
  return part;
}

bool Pixels::SaveBitmap(const std::wstring& path) const {
  const int row = (width_ * 3 + 3) / 4 * 4;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width_;
  info.biHeight = -height_;  // top row first
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  info.biSizeImage = static_cast<DWORD>(row * height_);
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + info.biSizeImage;
  std::string pixels(info.biSizeImage, '\0');
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const COLORREF colour = At(x, y);
      char* pixel = &pixels[static_cast<std::size_t>(y * row + x * 3)];
      pixel[0] = static_cast<char>(GetBValue(colour));
      pixel[1] = static_cast<char>(GetGValue(colour));
      pixel[2] = static_cast<char>(GetRValue(colour));
    }
  }
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

}  // namespace e2e
