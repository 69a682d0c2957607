#pragma once
// A registry number of a keyed-in entry read field by field as the layout
// places them: office code (6), collection "01" (2), service "55" (2),
// year (4), book kind (1), book (5), page (3), term (7), check digits (2).
#include "core/base/Matricula.h"

#include <gtest/gtest.h>

#include <QString>

inline void ConfereMatricula(const QString& m, const QString& p_Serventia, const QString& p_Ano,
                             const QString& p_Tipo, int p_Livro, int p_Folha, int p_Termo)
{
    ASSERT_EQ(m.size(), 32) << m.toStdString();
    EXPECT_TRUE(ValidaMatricula(m)) << m.toStdString();
    EXPECT_EQ(m.mid(0, 6), p_Serventia);
    EXPECT_EQ(m.mid(6, 2), "01");
    EXPECT_EQ(m.mid(8, 2), "55");
    EXPECT_EQ(m.mid(10, 4), p_Ano);
    EXPECT_EQ(m.mid(14, 1), p_Tipo);
    EXPECT_EQ(m.mid(15, 5), QString::number(p_Livro).rightJustified(5, '0'));
    EXPECT_EQ(m.mid(20, 3), QString::number(p_Folha).rightJustified(3, '0'));
    EXPECT_EQ(m.mid(23, 7), QString::number(p_Termo).rightJustified(7, '0'));
}
