// The save and open commands of the File menu.
#include "form1.h"

void TForm1::Save1Click() {}

void TForm1::Open1Click() {}
