// A second program that saves into a calculation file and stops where a
// test needs it, printing "waiting" and going on after a line on stdin:
//   calcfile_writer ask FILE FRAME [NAME=VALUE ...]
//       saves the module; stops at the replace question and answers OK
//   calcfile_writer hold FILE
//       locks the file, writes its temporary file, stops, then replaces the file
// Exit status 0 when the file was written.
#include "core/CalcFiles.h"
#include "core/Dialogs.h"
#include "core/LockedFile.h"
#include "core/ModuleCatalog.h"
#include "core/ModuleCalculation.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void waitForTheTest()
{
    std::fputs("waiting\n", stdout);
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
}

class WaitingDialogs : public AnsweringDialogs
{
public:
    bool confirmOkCancel(const QString &) override
    {
        waitForTheTest();
        return true;
    }
};

int ask(const QStringList &arguments)
{
    const std::unique_ptr<ModuleCalculation> calculation = CreateModuleCalculation(arguments.value(1));
    if (!calculation)
        return 2;
    FieldModel &fields = calculation->fields();
    for (const QString &pair : arguments.mid(2)) {
        const qsizetype equals = pair.indexOf(u'=');
        const int index = fields.indexOf(pair.left(equals));
        if (index < 0)
            return 2;
        fields.setValue(index, pair.mid(equals + 1));
    }
    WaitingDialogs dialogs;
    ScopedDialogs scope(&dialogs);
    return SaveCalculation(fields, arguments.value(0)) ? 0 : 1;
}

int hold(const QString &path)
{
    LockedFile file(path, 64 * 1024 * 1024);
    if (!file.isOpen() || !file.write(file.contents()))
        return 1;
    waitForTheTest();
    return file.commit() ? 0 : 1;
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("ask"))
        return ask(arguments.mid(1));
    if (arguments.value(0) == QLatin1String("hold"))
        return hold(arguments.value(1));
    return 2;
}
