/*
 * Builds a dialog whose one setup step is its object name.
 */
#include "Unit6.h"

TAbout::TAbout(QWidget* parent) : QDialog(parent) {
    setObjectName("TAbout");
}
