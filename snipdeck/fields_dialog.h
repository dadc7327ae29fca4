// SPDX-License-Identifier: MIT
// The dialog a copy opens for a snippet whose code holds fields: one box per field, filled with
// its default, Tab from box to box, Enter copies the filled code and Escape copies nothing.
#pragma once

#include "placeholders.h"

#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;

namespace snipdeck {

class frmFields : public QDialog {
    Q_OBJECT
public:
    // Laid out at `twips_per_pixel`, a row per field; window-modal over `parent`.
    frmFields(std::string code, double twips_per_pixel, QWidget *parent);

    // The code with the boxes' values in place of its fields.
    std::string filled() const;

private:
    double add_field_rows(double twips_per_pixel);

    std::string code;
    std::vector<QLineEdit *> boxes;
};

}
