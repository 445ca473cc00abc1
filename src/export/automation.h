// Late-bound automation: objects driven by member names resolved at call
// time, in the manner of COM's IDispatch. Names compare without regard to
// case. An unknown name or a wrong number of arguments throws ExportError.
//
// CreateAutomationObject("Excel.Application") gives the in-process stand-in
// of the spreadsheet application (see standin_application.h); any other
// ProgID throws ExportError, as an unregistered class would.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AutomationObject {
  public:
    virtual ~AutomationObject() = default;

    // Property read: the property's value, an object.
    virtual std::shared_ptr<AutomationObject> PropertyGet(const QString& name) = 0;
    // Method call whose result is not requested; `args` are positional.
    virtual void Procedure(const QString& name, const QStringList& args = {}) = 0;
};

// Source of the clipboard text for the sheet's "Paste". An empty reader means
// the system clipboard: QGuiApplication::clipboard()->text().
using ClipboardReader = std::function<QString()>;

std::shared_ptr<AutomationObject> CreateAutomationObject(const QString& progId,
                                                         ClipboardReader clipboard = {});

// Helpers for implementing automation objects.
namespace automation {

bool SameName(const QString& a, const QString& b);

// `objectName` is the class name shown in the message ("Application", ...).
[[noreturn]] void ThrowNoProperty(const QString& objectName, const QString& name);
[[noreturn]] void ThrowNoMethod(const QString& objectName, const QString& name);
// Throws unless `args` holds exactly `expected` arguments.
void CheckArgumentCount(const QString& method, const QStringList& args, int expected);

} // namespace automation
