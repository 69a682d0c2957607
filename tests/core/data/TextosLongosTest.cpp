// Long texts reach the database whole by every road a statement takes.
#include "core/data/DMServer.h"
#include "core/base/ScriptSql.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

namespace {

class TextosLongosTest : public TTesteComServidor {};

// 300,000 characters with what quoting must keep: apostrophes, accents, the
// script separator and line breaks.
QString TextoLongo()
{
    QString t;
    for (int i = 0; t.size() < 300000; ++i)
        t += QStringLiteral("Linha %1: d'água, ação; ").arg(i) + (i % 97 == 0 ? SeparadorScript() : QString()) +
             QStringLiteral("\r\n");
    return t.left(300000);
}

}  // namespace

// Opens request n, then releases it with the audit record. STATUS 'L' shows the release and the
// row in UC_AUDITORIA shows the text, so both writes are checked.
TEST_F(TextosLongosTest, AReleaseWithAHugeAuditTextIsStoredWhole)
{
    const int n = m_Servidor->ProximaLiberacao();
    ASSERT_TRUE(m_Servidor->GeraSolicitacaoLiberacaoTransacao(n, TDateTime::DeData(QDate(2026, 12, 16)),
                                                              QStringLiteral("PC01"), QStringLiteral("ANA"),
                                                              QStringLiteral("C"), QStringLiteral("Excluir ato")));
    TDMServer::TAuditoriaLiberacao a;
    a.empresa = QStringLiteral("01");
    a.tabela = QStringLiteral("ATOS");
    a.operacao = QStringLiteral("LIBERAÇÃO");
    a.computador = QStringLiteral("PC01");
    a.informacao = TextoLongo();
    a.formulario = QStringLiteral("FrmLib");
    a.data = TDateTime::DeDataEHora(QDate(2026, 12, 16), QTime(9, 30));
    a.idUser = 7;
    a.idSupervisor = 5;
    // On failure the first message is cut to 300 characters, as it could quote the huge text.
    ASSERT_TRUE(m_Servidor->GravaLiberacaoTransacao(n, QStringLiteral("ok"), QStringLiteral("SUPERVISORA"), a))
        << (Gravador().mensagens.isEmpty() ? std::string() : Gravador().mensagens[0].texto.left(300).toStdString());
    EXPECT_TRUE(Gravador().mensagens.isEmpty());
    EXPECT_EQ(Escalar(QStringLiteral("SELECT STATUS FROM LIBERATRANSACAO WHERE CODLIBERACAO = %1").arg(n)).toString(),
              QStringLiteral("L"));
    // The audit row is found by the computer name given to it above.
    const QString lido = Escalar(QStringLiteral("SELECT INFORMACAO FROM UC_AUDITORIA WHERE COMPUTADOR = 'PC01'")).toString();
    EXPECT_EQ(lido.size(), 300000);
    // Compared inside EXPECT_TRUE, so a mismatch does not print two texts of 300,000 characters.
    EXPECT_TRUE(lido == a.informacao);
    // Released once: the second try changes nothing and writes no second row.
    EXPECT_FALSE(m_Servidor->GravaLiberacaoTransacao(n, QStringLiteral("ok"), QStringLiteral("OUTRO"), a));
    EXPECT_EQ(Escalar(QStringLiteral("SELECT COUNT(*) FROM UC_AUDITORIA")).toInt(), 1);
}
