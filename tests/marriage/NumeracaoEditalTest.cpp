// The rule that keeps a proclamation numbering with one process: the schema
// file refuses a database whose rows already repeat one, naming the two
// processes, before it sets the unique index; afterwards the index refuses
// a second process even when the program's own check is bypassed.
#include "tests/marriage/CasamentoBanco.h"

#include "core/data/FbCliente.h"
#include "db/tool/ScriptDdl.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class NumeracaoEditalTest : public TCasamentoBanco {
protected:
    // The check of the existing rows, as the schema file runs it.
    static QString VerificacaoDoEsquema()
    {
        QFile f(QStringLiteral(PASTA_APOIO_TESTES "/../../db/schema/230_casamento_edital.sql"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QString& comando : SeparaScriptDdl(QString::fromUtf8(f.readAll())))
            if (comando.trimmed().startsWith(QLatin1String("EXECUTE BLOCK")))
                return comando;
        ADD_FAILURE() << "no EXECUTE BLOCK in the schema file";
        return QString();
    }
    void Edital(int p_Processo, const char* p_Livro, const char* p_Folha, const char* p_FV, const char* p_Ordem) const
    {
        Sql(QStringLiteral("INSERT INTO CASAMENTO (PROCESSO, CODLOCALIDADE, TIPOREGISTRO, LIVROEDITAL, FOLHAEDITAL, "
                           "FVEDITAL, ORDEMEDITAL) VALUES (%1, 1, 'R', %2, %3, %4, %5)")
                .arg(p_Processo)
                .arg(QString::fromLatin1(p_Livro), QString::fromLatin1(p_Folha), QString::fromLatin1(p_FV),
                     QString::fromLatin1(p_Ordem)));
    }
};

TEST_F(NumeracaoEditalTest, RepeatedNumberingsStopTheSchemaAndTheIndexRefusesANewOne)
{
    // Processes without a proclamation numbering, any number of them.
    Edital(1, "NULL", "NULL", "NULL", "NULL");
    Edital(2, "NULL", "NULL", "NULL", "NULL");
    Edital(3, "'1'", "5", "'F'", "34");
    // The rule in force: the same numbering on another process is refused by the database itself.
    EXPECT_THROW(Edital(4, "'1'", "5", "'F'", "34"), EFirebird);
    Edital(4, "'1'", "5", "'V'", "34");

    // A database made before the rule, holding a numbering twice.
    Sql("DROP INDEX UK_CASAMENTO_EDITAL");
    Edital(9, "'1'", "5", "'F'", "34");
    const QString verificacao = VerificacaoDoEsquema();
    try {
        Sql(verificacao);
        ADD_FAILURE() << "the repeated numbering was not refused";
    } catch (const EFirebird& e) {
        EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8("O Livro de Edital 1, Folha 5F, Ordem 34 está nos "
                                                            "processos nº 3 e nº 9.")))
            << e.Mensagem().toStdString();
    }
    // Settled by the office, the file goes on and sets the rule.
    Sql("UPDATE CASAMENTO SET ORDEMEDITAL = 35 WHERE PROCESSO = 9");
    Sql(verificacao);
    Sql("CREATE UNIQUE INDEX UK_CASAMENTO_EDITAL ON CASAMENTO (LIVROEDITAL, FOLHAEDITAL, FVEDITAL, ORDEMEDITAL)");
    EXPECT_THROW(Sql("UPDATE CASAMENTO SET ORDEMEDITAL = 34 WHERE PROCESSO = 9"), EFirebird);
}

}  // namespace
