/*
 * Declares a QDialog subclass whose Q_OBJECT macro needs moc run on this header.
 */
#pragma once

#include <QDialog>

class Tendseason : public QDialog {
    Q_OBJECT
public:
    explicit Tendseason(QWidget* parent = nullptr);
};
