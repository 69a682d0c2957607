// The deletion of a death's annotation writes its audit row in the same
// transaction as the delete: both or neither, and none for the maker's own
// users. Run through the program's wiring, as the death form deletes.
#include "programa/LigacoesPrograma.h"
#include "tests/livroe/averbacoes/AverbacoesTeste.h"

namespace {

// Each test starts with two annotations on death 7 and deletes number 2, so one row is left after
// a success and two after a failure.
class ExclusaoAverbacaoObito : public TTesteAverbacoes {
protected:
    void SetUp() override
    {
        TTesteAverbacoes::SetUp();
        InstalaLigacoesPrograma();
        Sql("UPDATE UC_NIVELSEGURANCA SET PEDESENHA = 'S' WHERE CODNIVEL = 40");
        // The release is granted beforehand, so a failed deletion in these tests cannot come from
        // a refused release.
        m_Libera = true;
        // The second text carries an apostrophe, accents and a CR LF. The audit row has to hold it
        // unchanged, so quoting and line breaks are exercised along with the deletion.
        for (const char* texto : {"PRIMEIRA", "SEGUNDA D'ÁVILA\r\nEM DUAS LINHAS"}) {
            auto a = TAverbaObitosCTR::NovoRegistro();
            a->CODOBITO = 7;
            a->DATAREGISTRO = Hoje();
            a->TIPO_AVERB_ANOT = QStringLiteral("V");
            a->AVERBACAO = QString::fromUtf8(texto);
            ASSERT_TRUE(Insere(*a)) << Textos().join("|").toStdString();
        }
    }
    int Averbacoes() const { return Escalar("SELECT COUNT(*) FROM AVERBAOBITOS WHERE CODOBITO = 7").toInt(); }
    int Auditorias() const { return Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt(); }
    static const QString& Texto()
    {
        static const QString t = QStringLiteral("SEGUNDA D'ÁVILA\r\nEM DUAS LINHAS");
        return t;
    }
};

TEST_F(ExclusaoAverbacaoObito, AClerksDeletionLeavesItsAuditRow)
{
    // Counting before the deletion keeps audit rows written earlier out of the comparison.
    const int antes = Auditorias();
    ASSERT_TRUE(TAverbaObitosCTR::ExcluirAverbacao(7, 2, Texto())) << Textos().join("|").toStdString();
    EXPECT_EQ(Averbacoes(), 1);
    ASSERT_EQ(Auditorias(), antes + 1);
    // The audit row is read through a second connection, which sees committed work only. A row
    // still pending in the deletion's transaction would not show up here.
    auto con = NovaConexao();
    TComandoFirebird cmd(*con, "SELECT OPERACAO, TABELA, APELIDO_AUDITORIA, CHAVE, FORMULARIO, COMPUTADOR, "
                               "EMPRESADUXOR, UCIDUSER, INFORMACAO, CAST(DATAOPERACAO AS DATE), ID_AUDITORIA "
                               "FROM UC_AUDITORIA WHERE OPERACAO = 'EXCLUSÃO'");
    cmd.Abre();
    ASSERT_TRUE(cmd.Proximo());
    EXPECT_EQ(cmd.Valor(0).toString(), "EXCLUSÃO");
    EXPECT_EQ(cmd.Valor(1).toString(), "OBITO");
    EXPECT_EQ(cmd.Valor(2).toString(), "AVERBAOBITO");
    EXPECT_EQ(cmd.Valor(3).toString(), "CODOBITO = 7");
    EXPECT_EQ(cmd.Valor(4).toString(), "FrmRegistroObito");
    EXPECT_EQ(cmd.Valor(5).toString(), "BALCAO-01");
    EXPECT_EQ(cmd.Valor(6).toString(), "01");
    EXPECT_EQ(cmd.Valor(7).toInt(), 30);
    // The text is made of the annotation number, the entry's key and the full deleted content, so
    // the removed annotation can still be read from the audit table.
    EXPECT_EQ(cmd.Valor(8).toString(),
              "Exclusão de averbação nº 2 CODOBITO = 7 Conteúdo averbação: " + Texto());
    EXPECT_EQ(cmd.Valor(9).toDate(), QDate::currentDate());
    EXPECT_GT(cmd.Valor(10).toInt(), 0);
}

TEST_F(ExclusaoAverbacaoObito, TheMakersUsersDeleteWithoutAnAuditRow)
{
    // The id is switched after SetUp has stored the annotations, so just the deletion runs as this
    // user.
    TUsuarioLogado::UCIdUser = 999999998;
    const int antes = Auditorias();
    ASSERT_TRUE(TAverbaObitosCTR::ExcluirAverbacao(7, 2, Texto())) << Textos().join("|").toStdString();
    EXPECT_EQ(Averbacoes(), 1);
    EXPECT_EQ(Auditorias(), antes);
}

TEST_F(ExclusaoAverbacaoObito, ADeleteThatFailsLeavesNoAuditRow)
{
    Sql("CREATE EXCEPTION E_TESTE_EXCLUSAO 'Exclusão recusada pelo banco.'");
    // The trigger raises before the row goes, so the delete itself fails in the database and the
    // call must return false with both annotations kept.
    Sql("CREATE TRIGGER TESTE_RECUSA_EXCLUSAO FOR AVERBAOBITOS ACTIVE BEFORE DELETE POSITION 0 AS "
        "BEGIN EXCEPTION E_TESTE_EXCLUSAO; END");
    const int antes = Auditorias();
    EXPECT_FALSE(TAverbaObitosCTR::ExcluirAverbacao(7, 2, Texto()));
    EXPECT_EQ(Averbacoes(), 2);
    EXPECT_EQ(Auditorias(), antes);
    EXPECT_TRUE(Textos().join("|").contains("Exclusão recusada pelo banco.")) << Textos().join("|").toStdString();
}

}  // namespace
