/*
 * Creates, compares and converts GUIDs in one fixed text form, so that texts made here can be
 * compared as plain strings.
 */
#pragma once
#include <QString>
#include <QUuid>

class TUCGUID {
public:
    static QUuid NovoGUID() { return QUuid::createUuid(); }
    // Braced, upper-case hexadecimal groups of 8, 4, 4, 4 and 12 digits: 38 characters.
    static QString NovoGUIDString() { return ToString(NovoGUID()); }
    // The null GUID, all zeros, which IsEmptyGUID recognises.
    static QUuid EmptyGUID() { return QUuid(); }
    static bool IsEmptyGUID(const QUuid& p_GUID) { return p_GUID.isNull(); }
    static bool EqualGUIDs(const QUuid& p_A, const QUuid& p_B) { return p_A == p_B; }
    // An invalid text gives the empty GUID.
    static QUuid FromString(const QString& p_Texto) { return QUuid::fromString(p_Texto); }
    // QUuid writes lower-case digits, hence the toUpper.
    static QString ToString(const QUuid& p_GUID) { return p_GUID.toString(QUuid::WithBraces).toUpper(); }
    // Adds SQL quotes: 40 characters in all.
    static QString ToQuotedString(const QUuid& p_GUID) { return QLatin1Char('\'') + ToString(p_GUID) + QLatin1Char('\''); }
};
