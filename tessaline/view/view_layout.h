#pragma once

#include <array>

// A control's place in the view, in pixels.
struct ControlRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ControlRect&) const = default;
};

inline constexpr int kDestinationCount = 20;

// Where the sorting view's controls go for a client area of cx × cy pixels: the tree and the
// list on the left, the picture in the middle, the set tabs with the Delete button, twenty
// destination buttons and Home on the right. Products and divisions are truncated toward
// zero as in the original arithmetic; sizes below zero become zero.
struct ViewLayout
{
    ControlRect tree;
    ControlRect list;
    ControlRect picture;
    ControlRect tabs;
    ControlRect deleteButton;
    std::array<ControlRect, kDestinationCount> destinations;
    ControlRect home;
    int buttonHeight = 0;        // d
    int bigButtonHeight = 0;     // e
    int firstDestinationTop = 0; // f
};

ViewLayout layOutView(int cx, int cy);
