#pragma once

#include <QRect>
#include <QSize>

class QFont;
class QWidget;

// Converts dialog units to pixels for a font: horizontally a quarter of the font's average
// character width, vertically an eighth of its height. Every dialog laid out from a template
// goes through this one conversion.
class DialogUnits
{
public:
    explicit DialogUnits(const QFont& font);
    // Fixed base units, for a form that must fit a window of a fixed size in pixels.
    DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }

    int x(int units) const { return (units * m_baseX + 2) / 4; }
    int y(int units) const { return (units * m_baseY + 4) / 8; }
    QSize size(int width, int height) const { return {x(width), y(height)}; }
    QRect rect(int left, int top, int width, int height) const
    {
        return {x(left), y(top), x(width), y(height)};
    }
    // Places a child of the dialog at a template rectangle.
    void place(QWidget* widget, int left, int top, int width, int height) const;

private:
    int m_baseX;
    int m_baseY;
};
