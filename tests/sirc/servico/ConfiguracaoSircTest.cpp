// The SIRC settings read from CONFIGURACAO: the catalogue's defaults for
// absent rows, the validation password unscrambled, bad time limits ignored.
#include "core/state/CatalogoConfiguracoes.h"
#include "core/system/Embaralha.h"
#include "registers/configuracoes/ConfiguracaoCTR.h"
#include "sirc/servico/Sirc.h"
#include "tests/core/state/EstadoComBanco.h"
#include "tests/sirc/servico/PeerSoap.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

namespace C = CatalogoConfiguracoes;

class ConfiguracaoSirc : public TEstadoComBanco {
protected:
    void SetUp() override
    {
        TEstadoComBanco::SetUp();
        TInfoConexao::GetInstance();
    }
    static void Grava(const TItemConfiguracao& p_Item, const QString& p_Valor)
    {
        std::vector<std::unique_ptr<TConfiguracaoCTR>> linhas;
        linhas.push_back(TConfiguracaoCTR::DoCatalogo(p_Item, p_Valor, 0, QString()));
        ASSERT_TRUE(TConfiguracaoCTR::GravaConfiguracoes(linhas));
    }
};

TEST_F(ConfiguracaoSirc, AbsentRowsTakeTheDefaultsAndLeaveTheRequiredOnesNamed)
{
    const TConfiguracaoSirc c = TConfiguracaoSirc::Carrega();
    EXPECT_EQ(c.endereco, QString());
    EXPECT_EQ(c.espacoNomes, QString());
    EXPECT_EQ(c.tempoConexaoSegundos, 30);
    EXPECT_EQ(c.tempoLimiteSegundos, 300);
    EXPECT_EQ(c.usuarioValidacao, "907185");
    EXPECT_EQ(c.senhaValidacao, QString());
    EXPECT_EQ(c.SemValor(), "ENDERECO");
}

TEST_F(ConfiguracaoSirc, StoredRowsAreReadAndThePasswordUnscrambled)
{
    const QString guardada = CodificaTexto("v@lida 1", TInfoConexao::ChaveTextosGuardados());
    ASSERT_NE(guardada, "v@lida 1");
    Grava(C::SIRC_ENDERECO, "https://sirc.exemplo.gov.br/SircWs/Movimento");
    Grava(C::SIRC_NAMESPACE, "http://ws.sirc.exemplo/");
    Grava(C::SIRC_TEMPO_CONEXAO, "7");
    Grava(C::SIRC_TEMPO_LIMITE, "abc");
    Grava(C::SIRC_USUARIO_VALIDACAO, "111");
    Grava(C::SIRC_SENHA_VALIDACAO, guardada);
    EXPECT_EQ(Escalar("SELECT CONTEUDO FROM CONFIGURACAO WHERE MAQUINA = '#CONFIG_SISTEMA#' AND "
                      "IDENTIFICADOR = 'SIRC' AND PARAMETRO = 'SENHA_VALIDACAO'").toString(),
              guardada);

    const TConfiguracaoSirc c = TConfiguracaoSirc::Carrega();
    EXPECT_EQ(c.endereco, "https://sirc.exemplo.gov.br/SircWs/Movimento");
    EXPECT_EQ(c.espacoNomes, "http://ws.sirc.exemplo/");
    EXPECT_EQ(c.tempoConexaoSegundos, 7);
    EXPECT_EQ(c.tempoLimiteSegundos, 300);
    EXPECT_EQ(c.usuarioValidacao, "111");
    EXPECT_EQ(c.senhaValidacao, "v@lida 1");
    EXPECT_EQ(c.SemValor(), QString());
    EXPECT_EQ(c.RecusaEndereco(), QString());
}

TEST_F(ConfiguracaoSirc, TheOfficesProxyCarriesTheCall)
{
    PeerSoap::TPeerSoap proxy(PeerSoap::TModoPeer::Resultado, QStringLiteral("ok"));
    Grava(C::PROXY_SERVIDOR, "127.0.0.1");
    Grava(C::PROXY_PORTA, QString::number(QUrl(proxy.Endereco()).port()));
    // Nothing listens on this port: only the proxy can answer.
    const TRespostaSirc r = GetSirc(PeerSoap::Configuracao("http://localhost:9/SircWs/Movimento"))
                                ->validarMovimentoCasamento(321, "907185", "v", "<movimentoCasamentoTO/>");
    ASSERT_TRUE(r.sucesso) << r.erro.toStdString();
    EXPECT_EQ(r.resultado, "ok");
    ASSERT_EQ(proxy.pedidos.size(), 1u);
    EXPECT_TRUE(proxy.pedidos[0].viaProxy);
    EXPECT_EQ(proxy.pedidos[0].defeito, QString());
    EXPECT_EQ(proxy.pedidos[0].operacao, "validarMovimentoCasamento");
}

}  // namespace
