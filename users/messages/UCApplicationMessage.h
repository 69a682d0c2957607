#pragma once
// The user-to-user messages component: its switch, its polling interval and
// its table.
#include <QObject>
#include <QPointer>
#include <QString>

class TUserControl;

class TUCApplicationMessage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool Active = false;
    int Interval = 30000;  // milliseconds
    QString TableMessages;
    QPointer<TUserControl> UserControl;
};
