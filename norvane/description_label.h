#pragma once

#include <QLabel>

// A multi-line label for a bitmap's description: lines break at the text's line breaks and
// where a line is too long, and tabs stop at eight and twenty average characters, so that the
// two columns of a ship's values line up.
class DescriptionLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DescriptionLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
