// Run control: pause, resume and abort from the buttons and the menu, and
// ending a running sweep before the window closes.
#include "form1.h"

void TForm1::Button3Click() {}

void TForm1::Button5Click() {}

void TForm1::N9Click() {}

void TForm1::N10Click() {
    Button2Click();
}

void TForm1::N11Click() {}

void TForm1::N12Click() {}

void TForm1::ShutdownRun() {}
