// The checks a save runs inside the database read a record table only
// through an index: each query of those procedures, as the database made by
// criabanco holds it, planned by Firebird.
#include "tests/support/BancoTeste.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class ChecagensIndexadas : public TTesteComBanco {};

TEST_F(ChecagensIndexadas, TheRepeatedMothersCheckFindsTheTrimmedNameByItsIndex)
{
    struct TCaso {
        const char* procedimento;
        const char* indice;
    };
    const TCaso casos[] = {{"SP_NASC_MAEREPETIDO", "IX_NASCIMENTO_NOME_APARADO"}};
    auto con = NovaConexao();
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.procedimento);
        const QString fonte =
            Escalar(QStringLiteral("SELECT RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = '%1'")
                        .arg(QString::fromLatin1(c.procedimento)))
                .toString();
        // Each SELECT ... INTO of the body, its arguments given as values.
        static const QRegularExpression consulta(QStringLiteral("SELECT\\s.*?(?=\\sINTO\\s)"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        int consultas = 0;
        for (auto it = consulta.globalMatch(fonte); it.hasNext(); ++consultas) {
            QString sql = it.next().captured(0);
            sql.replace(QRegularExpression(QStringLiteral(":P_\\w+")), QStringLiteral("'1'"));
            const QString plano = BancoTeste::Plano(*con, sql);
            EXPECT_TRUE(plano.contains(QString::fromLatin1(c.indice)) && !plano.contains(QStringLiteral("NATURAL")))
                << sql.toStdString() << "\n" << plano.toStdString();
        }
        EXPECT_GT(consultas, 0);
    }
}

}  // namespace
