// Chart enlargement: the result pages over nearly the whole window, and back.
#include "form1.h"

void TForm1::N7Click() {}

void TForm1::N8Click() {}

void TForm1::Button7Click() {}

void TForm1::Chart1Click() {}
