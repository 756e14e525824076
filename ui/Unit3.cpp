/*
 * Hands the parent to QDialog, then sets nothing but the object name.
 */
#include "Unit3.h"

Tendseason::Tendseason(QWidget* parent) : QDialog(parent) {
    setObjectName("Tendseason");
}
