#pragma once
// Running text on a card: one caption a line, broken where the language breaks it.

#include <QString>
#include <functional>

class QVBoxLayout;
class QWidget;

namespace ui {

// Adds the lines of `text()` (split at '\n') to `column` where it ends now, one caption each,
// and writes them anew after every language change. A translation may need more lines than
// the English, or fewer: the captions follow it.
void addTextLines(QWidget* card, QVBoxLayout* column, std::function<QString()> text);

} // namespace ui
