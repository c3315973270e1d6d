// Points and rectangles in pixels, with the class library's field names.
// A rectangle includes its left and top edges and excludes its right and
// bottom edges, as every Windows rectangle does.
#pragma once

#include <algorithm>

// (std::min)/(std::max) are parenthesised so a <windows.h> min/max macro cannot interfere.

namespace tarn {

struct TPoint {
  int X = 0;
  int Y = 0;

  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  // No pixel inside (IsRectEmpty).
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(TPoint P) const { return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom; }
  TPoint TopLeft() const { return {Left, Top}; }
  TRect Offset(int DX, int DY) const { return {Left + DX, Top + DY, Right + DX, Bottom + DY}; }

  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int Left, int Top, int Right, int Bottom) {
  return {Left, Top, Right, Bottom};
}
inline TRect Bounds(int Left, int Top, int Width, int Height) {
  return {Left, Top, Left + Width, Top + Height};
}

// The common part of two rectangles; an empty result is (0, 0, 0, 0), as IntersectRect gives.
inline TRect IntersectRect(const TRect& A, const TRect& B) {
  TRect r{(std::max)(A.Left, B.Left), (std::max)(A.Top, B.Top), (std::min)(A.Right, B.Right),
          (std::min)(A.Bottom, B.Bottom)};
  return r.IsEmpty() ? TRect{} : r;
}

// The smallest rectangle holding both; an empty operand is ignored (UnionRect).
inline TRect UnionRect(const TRect& A, const TRect& B) {
  if (A.IsEmpty()) return B.IsEmpty() ? TRect{} : B;
  if (B.IsEmpty()) return A;
  return {(std::min)(A.Left, B.Left), (std::min)(A.Top, B.Top), (std::max)(A.Right, B.Right),
          (std::max)(A.Bottom, B.Bottom)};
}

}  // namespace tarn
