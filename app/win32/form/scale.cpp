#include "app/win32/form/scale.h"

#include "app/win32/system/system_dlls.h"

namespace win32 {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

}  // namespace

RECT Scale::operator()(const RECT& rect) const {
  const int left = (*this)(rect.left);
  const int top = (*this)(rect.top);
  return RECT{left, top, left + (*this)(rect.right - rect.left),
              top + (*this)(rect.bottom - rect.top)};
}

Scale SystemScale() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kBaseDpi;
  if (screen) ReleaseDC(nullptr, screen);
  return Scale(dpi);
}

Scale MonitorScale(HMONITOR monitor) {
  static const auto get_dpi =
      SystemFunction<GetDpiForMonitorFunction>(SystemDll::Shcore, "GetDpiForMonitor");
  UINT dpi_x = 0;
  UINT dpi_y = 0;
  if (get_dpi && monitor && SUCCEEDED(get_dpi(monitor, kEffectiveDpi, &dpi_x, &dpi_y))) {
    return Scale(static_cast<int>(dpi_y));
  }
  return SystemScale();
}

Scale PrimaryScreenScale() {
  const POINT centre{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
  return MonitorScale(MonitorFromPoint(centre, MONITOR_DEFAULTTOPRIMARY));
}

Scale WindowScale(HWND window) {
  static const auto get_dpi =
      SystemFunction<GetDpiForWindowFunction>(SystemDll::User32, "GetDpiForWindow");
  const UINT dpi = get_dpi && window ? get_dpi(window) : 0;
  return dpi ? Scale(static_cast<int>(dpi)) : SystemScale();
}

int SystemMetric(int index, Scale scale) {
  static const auto get_metric =
      SystemFunction<GetSystemMetricsForDpiFunction>(SystemDll::User32, "GetSystemMetricsForDpi");
  return get_metric ? get_metric(index, static_cast<UINT>(scale.Dpi())) : GetSystemMetrics(index);
}

RECT OuterRect(const RECT& client, DWORD style, DWORD ex_style, Scale scale) {
  static const auto adjust = SystemFunction<AdjustWindowRectExForDpiFunction>(
      SystemDll::User32, "AdjustWindowRectExForDpi");
  RECT outer = client;
  if (adjust) {
    adjust(&outer, style, FALSE, ex_style, static_cast<UINT>(scale.Dpi()));
    return outer;
  }
  // The system draws its frames at its own DPI; at another scale each side is taken in
  // proportion, which is exact at the system DPI and within a pixel or two elsewhere.
  AdjustWindowRectEx(&outer, style, FALSE, ex_style);
  const int system_dpi = SystemScale().Dpi();
  const auto side = [&](LONG inner, LONG frame) {
    return inner + MulDiv(frame - inner, scale.Dpi(), system_dpi);
  };
  return RECT{side(client.left, outer.left), side(client.top, outer.top),
              side(client.right, outer.right), side(client.bottom, outer.bottom)};
}

}  // namespace win32
