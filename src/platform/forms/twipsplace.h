#pragma once

#include <QRectF>

namespace platform::forms {

// A place in twips as the language reads and sets it: Left, Top, Width, Height and Move. The
// holder applies every change to its widget in ApplyTwips.
class TwipsPlace {
public:
    double Left() const { return twips_.left(); }
    double Top() const { return twips_.top(); }
    double Width() const { return twips_.width(); }
    double Height() const { return twips_.height(); }
    void SetLeft(double twips) {
        twips_.moveLeft(twips);
        ApplyTwips();
    }
    void SetTop(double twips) {
        twips_.moveTop(twips);
        ApplyTwips();
    }
    void SetWidth(double twips) {
        twips_.setWidth(twips);
        ApplyTwips();
    }
    void SetHeight(double twips) {
        twips_.setHeight(twips);
        ApplyTwips();
    }
    // A negative width or height keeps that part.
    void Move(double left, double top, double width = -1, double height = -1) {
        twips_.moveTo(left, top);
        if (width >= 0) {
            twips_.setWidth(width);
        }
        if (height >= 0) {
            twips_.setHeight(height);
        }
        ApplyTwips();
    }

protected:
    TwipsPlace() = default;
    ~TwipsPlace() = default;
    TwipsPlace(const TwipsPlace&) = default;
    TwipsPlace& operator=(const TwipsPlace&) = default;
    virtual void ApplyTwips() = 0;

    QRectF twips_;
};

} // namespace platform::forms
