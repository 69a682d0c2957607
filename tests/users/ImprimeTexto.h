#pragma once
// Texts in the test failures as the text itself, not as its bytes.
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& p_Texto, std::ostream* p_Saida)
{
    *p_Saida << '"' << p_Texto.toStdString() << '"';
}
inline void PrintTo(const QStringList& p_Lista, std::ostream* p_Saida)
{
    *p_Saida << '{' << p_Lista.join(QStringLiteral(" ; ")).toStdString() << '}';
}
