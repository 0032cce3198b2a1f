/*
 * Table-driven check of LinuxStartCommand. Each row gives the elevation flag, the variables of the
 * calling environment, an optional user to return to, and the exact argument list expected.
 * commandLine_data builds the rows, and commandLine turns the name/value pairs into a
 * QProcessEnvironment before comparing the result.
 */
#include "core/Platform.h"

#include <QTest>

using Variables = QList<std::pair<QString, QString>>;
// Registers the pair list so that QTest::addColumn and QFETCH can carry it as a column type.
Q_DECLARE_METATYPE(Variables)

// How the programs start each other on Linux: the repair tool and the
// update script with administrator rights through pkexec, which clears the
// environment, and the main program after an elevated repair as the user.
class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data()
    {
        QTest::addColumn<bool>("elevated");
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<QString>("elevatingUser");
        QTest::addColumn<QStringList>("command");

        const QString fix = QStringLiteral("/opt/spaltrix/spaltrix_fix");
        const QString home = QStringLiteral("/home/anna/.local/share/Spaltrix/");
        // HOME and QT_PLUGIN_PATH are set here but appear in no expected command, so the rows
        // require that only display variables are passed on through env.
        const Variables x11{{"DISPLAY", ":0"}, {"XAUTHORITY", "/home/anna/.Xauthority"}, {"HOME", "/home/anna"},
                            {"QT_PLUGIN_PATH", "/home/anna/plugins"}};
        const Variables wayland{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}};

        QTest::newRow("elevated on X11") << true << x11 << QString()
                                         << QStringList{"pkexec", "/usr/bin/env", "DISPLAY=:0",
                                                        "XAUTHORITY=/home/anna/.Xauthority", fix, home};
        // The socket name is expected joined onto XDG_RUNTIME_DIR as an absolute path:
        // /run/user/1000 and wayland-0 give /run/user/1000/wayland-0. XDG_RUNTIME_DIR itself is
        // not passed.
        QTest::newRow("elevated on Wayland") << true << wayland << QString()
                                             << QStringList{"pkexec", "/usr/bin/env",
                                                            "WAYLAND_DISPLAY=/run/user/1000/wayland-0", fix, home};
        // With no display variables, env still wraps the command but carries no assignments.
        QTest::newRow("elevated without a display") << true << Variables{} << QString()
                                                    << QStringList{"pkexec", "/usr/bin/env", fix, home};
        // A non-empty elevating user with elevated false expects runuser to drop back to that
        // user, and no variables are forwarded.
        QTest::newRow("back to the user") << false << x11 << QStringLiteral("anna")
                                          << QStringList{"runuser", "-u", "anna", "--", fix, home};
        // Not elevated and no user to return to: the program and its arguments come back with no
        // wrapper.
        QTest::newRow("as the user") << false << x11 << QString() << QStringList{fix, home};
    }

    void commandLine()
    {
        QFETCH(bool, elevated);
        QFETCH(Variables, variables);
        QFETCH(QString, elevatingUser);
        QProcessEnvironment environment;
        for (const auto &[name, value] : variables)
            environment.insert(name, value);
        // QTEST compares the returned list with the row's command column.
        QTEST(LinuxStartCommand(QStringLiteral("/opt/spaltrix/spaltrix_fix"),
                                {QStringLiteral("/home/anna/.local/share/Spaltrix/")}, elevated, environment,
                                elevatingUser),
              "command");
    }
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
