#pragma once

namespace tavolin {

struct Point {
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int Width = 0;
    int Height = 0;

    bool operator==(const Size&) const = default;
};

/// The right and bottom edges lie just outside the rectangle.
struct Rect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    Rect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    bool Intersects(const Rect& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace tavolin
