#include "localization/text_fitter.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

/// A child must read a caption from arm's length.
constexpr double kSmallestSize = 14;
constexpr double kMargin = 5;
/// More than any caller allows: what a word costs that is wider than the field.
constexpr int kUnbreakable = 1000;

/// How much wider than high the field is stretched.
double stretchOf(const TextField& field) {
    const Matrix matrix = field.stageMatrix();
    return matrix.stretchY() > 0 ? matrix.stretchX() / matrix.stretchY() : 1;
}

double widthFactorOf(const TextField& field) {
    const double percent = std::round(stretchOf(field) * 100);
    return percent == 75 || percent == 80 ? 1.1 : 1;
}

/// How tall the text stands: its drawn letters, or its lines where they take less. The lines of
/// some scripts, Arabic and Thai among them, leave room far above and below the letters, and a
/// box that holds the letters holds the text.
double heightOf(const TextField& field) {
    return std::min(field.textHeight(), field.drawable()->bounds().height);
}

/// Leaves the field showing the text with its breaks, and counts the lines.
int breakIntoLines(TextField& field, std::string text, int mostLines) {
    const auto tooWide = [&](std::size_t length) {
        field.setText(std::string_view(text).substr(0, length));
        return std::trunc(field.textWidth() * widthFactorOf(field)) > field.width();
    };
    if (!tooWide(text.size())) {
        return 1;
    }
    int lines = 1;
    // Only where a word or a blank ends can the place of a break change.
    for (std::size_t length = 1; length <= text.size() && lines <= mostLines; ++length) {
        const bool ends = length == text.size() || text[length] == ' ' || text[length - 1] == ' ';
        if (ends && tooWide(length)) {
            const std::size_t blank = text.rfind(' ', length - 1);
            if (blank == std::string::npos) {
                return kUnbreakable;
            }
            text[blank] = '\n';
            ++lines;
        }
    }
    field.setText(text);
    return lines;
}

} // namespace

void fitText(TextField& field, const std::string& text, int mostLines, double firstSize) {
    const double width = std::trunc(field.width());
    const double height = std::trunc(field.height());
    const double smallest = std::min(firstSize, kSmallestSize);
    for (double size = firstSize; size >= smallest; --size) {
        field.setTextFormat({.size = size, .bold = true});
        if (breakIntoLines(field, text, mostLines) <= mostLines &&
            heightOf(field) + kMargin <= height &&
            field.textWidth() * widthFactorOf(field) + kMargin <= width) {
            return;
        }
    }
    // Legible beyond its box rather than fitting and unreadable.
    if (breakIntoLines(field, text, mostLines) > mostLines) {
        field.setText(text);
    }
}

double changedSize(double size, double change) {
    return size >= kSmallestSize ? std::max(size + change, kSmallestSize) : size + change;
}

void centreText(TextField& field, double centreLine) {
    field.setY(centreLine - TextField::kGutter - field.textHeight() * stretchOf(field) / 2);
}

} // namespace pawkeep
