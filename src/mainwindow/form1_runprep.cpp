// The run command, second half: report header, text buffer, chart axes from
// the two end temperatures, and the start of the worker.
#include "form1.h"

void TForm1::PrepareRun() {
    // Filled in with the report header, the chart axes and the worker start.
}
