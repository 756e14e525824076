/*
 * Builds a dialog that creates no child widgets or layout in its constructor.
 */
#include "Unit4.h"

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm4");
}
