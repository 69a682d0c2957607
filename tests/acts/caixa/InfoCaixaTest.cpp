#include "acts/caixa/InfoCaixa.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

namespace {

class TInfoCaixaTeste : public TTesteComServidor {
protected:
    TInfoCaixaTeste()
        : TTesteComServidor(true)
    {
    }
    void TearDown() override
    {
        DataServidor::Limpa();
        TInfoCaixa::Libera();
        TTesteComServidor::TearDown();
    }
};

TEST_F(TInfoCaixaTeste, SoUmPeriodoAbertoNaDataDoServidorContaComoCaixaAberto)
{
    const struct {
        const char* nome;
        const char* abertura;
        const char* fechamento;
        const char* status;
        bool aberto;
    } casos[] = {
        {"aberto hoje", "2026-12-14", nullptr, "A", true},
        {"aberto ontem", "2026-12-13", nullptr, "A", false},
        {"fechado hoje", "2026-12-14", "2026-12-14", "F", false},
        {"situação A mas com data de fechamento", "2026-12-14", "2026-12-14", "A", false},
        {"nenhum período", nullptr, nullptr, nullptr, false},
    };
    DataServidor::Atualiza(TDateTime::DeData(QDate(2026, 12, 14)) + 0.5);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM ATEND_SECAOCX");
        if (c.abertura)
            Sql(QStringLiteral("INSERT INTO ATEND_SECAOCX (ID_SECAOCX, DATA_ABERTURA, DATA_FECHAMENTO, STATUS) "
                               "VALUES (1, '%1', %2, '%3')")
                    .arg(QString::fromLatin1(c.abertura),
                         c.fechamento ? "'" + QString::fromLatin1(c.fechamento) + "'" : QStringLiteral("NULL"),
                         QString::fromLatin1(c.status)));
        Gravador().Limpa();
        EXPECT_EQ(TInfoCaixa::GetInstance()->CaixaAbertoDataAtual(), c.aberto);
        if (c.aberto) {
            EXPECT_TRUE(Gravador().mensagens.isEmpty());
        } else {
            ASSERT_EQ(Gravador().mensagens.size(), 1);
            EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Nenhum caixa aberto com a data de hoje."));
            EXPECT_EQ(Gravador().mensagens[0].flags, MSG_INFORMACAO);
        }
    }
}

TEST_F(TInfoCaixaTeste, AInstanciaGuardaOPrimeiroIndicadorDeLog)
{
    EXPECT_EQ(TInfoCaixa::GetInstance(QStringLiteral("S"))->LogAtivo(), QStringLiteral("S"));
    EXPECT_EQ(TInfoCaixa::GetInstance(QStringLiteral("N")), TInfoCaixa::GetInstance());
    EXPECT_EQ(TInfoCaixa::GetInstance()->LogAtivo(), QStringLiteral("S"));
}

TEST(DataServidor, ADataDoServidorNuncaVoltaAtras)
{
    DataServidor::Limpa();
    EXPECT_TRUE(DataServidor::Atualiza(TDateTime(46000.5)));
    EXPECT_FALSE(DataServidor::Atualiza(TDateTime(45999.9)));
    EXPECT_EQ(DataServidor::Valor(), TDateTime(46000.5));
    EXPECT_TRUE(DataServidor::Atualiza(TDateTime(46001.0)));
    EXPECT_EQ(DataServidor::Valor(), TDateTime(46001.0));
    DataServidor::Limpa();
}

}  // namespace
