/*
 * Builds an empty dialog, named so that findChild and style sheets can pick it out.
 */
#include "Unit2.h"

Tresults::Tresults(QWidget* parent) : QDialog(parent) {
    setObjectName("Tresults");
}
