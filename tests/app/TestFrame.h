#pragma once

#include "app/ModuleFrame.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

// A small frame with every kind of field the contract knows and two tab
// pages, for tests of the shared helpers.
class TestFrame : public ModuleFrame
{
public:
    explicit TestFrame(const QString &name = QStringLiteral("FrameTest"))
        : ModuleFrame(name, ButtonRow::Full)
    {
        edit(this, QStringLiteral("nA"), 10, 10);
        edit(this, QStringLiteral("nB"), 10, 40)->setPlaceholderText(QStringLiteral("optional"));
        edit(this, QStringLiteral("rC"), 10, 70)->setReadOnly(true);
        auto *list = new QComboBox(this);
        list->setObjectName(QStringLiteral("lProfil"));
        list->setEditable(true);
        list->setGeometry(10, 100, 120, 21);
        list->setCurrentText(QStringLiteral("Profil"));

        for (int page = 1; page <= 2; ++page) {
            auto *header = new QFrame(this);
            header->setObjectName(QStringLiteral("Tab%1").arg(page * 10));
            header->setGeometry(200 + page * 100, 10, 90, 25);
            auto *label = new QLabel(QStringLiteral("Seite %1").arg(page), header);
            label->setObjectName(QStringLiteral("Tab%1Label").arg(page * 10));
            auto *panel = new QFrame(this);
            panel->setObjectName(QStringLiteral("Tab%1").arg(page * 10 + 1));
            panel->setGeometry(300, 40, 300, 300);
            edit(panel, QStringLiteral("T%1x").arg(page), 10, 10);
            if (page == 2)
                panel->hide();
        }
        finishSetup();
    }

    void BtnBerechnenClick() override { ++calculations; }

    int calculations = 0;

private:
    static QLineEdit *edit(QWidget *parent, const QString &name, int x, int y)
    {
        auto *field = new QLineEdit(parent);
        field->setObjectName(name);
        field->setGeometry(x, y, 66, 21);
        return field;
    }
};
