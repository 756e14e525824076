#pragma once
// What the window tests and the screenshot tool read off the window's controls that the
// window itself never needs to ask.

class QGroupBox;
class QLabel;

namespace harness {

// Index of the checked item of a radio group, -1 for none.
int checkedItem(const QGroupBox* group);
// True for a label that shortens its text with "..." where its room runs out.
bool elides(const QLabel* l);

} // namespace harness
