/*
 * Builds a dialog that stays hidden until a caller shows or executes it.
 */
#include "Unit5.h"

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm5");
}
