/*
 * Declares a dialog that adds just a constructor to QDialog.
 */
#pragma once

#include <QDialog>

class TForm5 : public QDialog {
    Q_OBJECT
public:
    /* With a null parent no widget owns the dialog, so its creator must delete it. */
    explicit TForm5(QWidget* parent = nullptr);
};
