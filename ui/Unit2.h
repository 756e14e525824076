/*
 * Declares a bare dialog; a parent, when given, owns and deletes it.
 */
#pragma once

#include <QDialog>

class Tresults : public QDialog {
    Q_OBJECT
public:
    explicit Tresults(QWidget* parent = nullptr);
};
