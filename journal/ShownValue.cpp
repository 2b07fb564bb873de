#include "ShownValue.h"

#include "NumberText.h"

double ShownValue(double value) {
    double shown = value;
    // The fields' text of a finite number always reads back; anything else stays as it is.
    ParseDialogDouble(FormatDialogDouble(value), shown);
    return shown;
}
