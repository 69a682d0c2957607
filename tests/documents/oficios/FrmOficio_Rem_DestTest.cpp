// The correspondents form under the offscreen platform: the fields reach
// the database with the city of the look-up panel, and a correspondent
// without a city is refused.
#include "core/state/UsuarioLogado.h"
#include "documents/oficios/FrmOficio_Rem_Dest.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/registers/ComBancoRegistros.h"
#include "users/audit/AuditoriaCadastro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class FrmOficio_Rem_DestTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        Gravador().Instala();
        TFrmOficio_Rem_Dest::Registra();
        InstalaAuditoriaCadastro();
        TUsuarioLogado::UCIdUser = 7;
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (5, 'DOURADOS', 'MS', '5003702', 'BRASIL')");
    }
    void TearDown() override
    {
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        TUsuarioLogado::UCIdUser = 0;
        TTesteRegistros::TearDown();
    }
    TFrmOficio_Rem_Dest& Abre()
    {
        m_Form = std::make_unique<TFrmOficio_Rem_Dest>();
        m_Form->Cria();
        m_Form->show();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    template <class W>
    W* Controle(const char* p_Nome)
    {
        W* w = m_Form->findChild<W*>(QString::fromLatin1(p_Nome));
        EXPECT_NE(w, nullptr) << p_Nome;
        return w;
    }
    void Preenche()
    {
        Controle<TQZ_TextEdit>("QZ_TextEdit_Nome")->setText(QStringLiteral("Juízo da 2ª Vara"));
        Controle<TQZ_TextEdit>("QZ_TextEdit_Endereco")->setText(QStringLiteral("RUA HAYEL BON FAKER"));
        Controle<TQZ_TextEdit>("QZ_TextEdit_Numero")->setText(QStringLiteral("1200"));
        Controle<TQZ_TextEdit>("QZ_TextEdit_Bairro")->setText(QStringLiteral("JARDIM"));
        Controle<TQZ_ValidadorDoc>("QZ_ValidadorDoc_CEP")->DefineTexto(QStringLiteral("79824900"));
    }
    std::unique_ptr<TFrmOficio_Rem_Dest> m_Form;
};

}  // namespace

TEST_F(FrmOficio_Rem_DestTest, GravaComACidadeDoPainelERecusaSemCidade)
{
    TFrmOficio_Rem_Dest& f = Abre();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ofícios - Remetentes e Destinatários"));
    f.ActnIncluir->trigger();
    EXPECT_EQ(f.LblEdtCodigo->text(), QStringLiteral("1"));
    Preenche();
    f.ActnGravar->trigger();
    ASSERT_FALSE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().mensagens.last().texto.contains(QStringLiteral("Cidade"))) << Gravador().mensagens.last().texto.toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OFICIO_REM_DEST").toInt(), 0);

    Gravador().Limpa();
    auto* cidade = Controle<TPnlPesquisa>("PnlPesquisaCidade");
    cidade->MostraDados(QStringLiteral("5"));
    EXPECT_EQ(cidade->PesquisaStaticText->text(), QStringLiteral("DOURADOS - MS"));
    f.ActnGravar->trigger();
    EXPECT_EQ(Escalar("SELECT NOME || '|' || ENDERECO || '|' || NUMPREDIO || '|' || BAIRRO || '|' || CEP || '|' || "
                      "CODCIDADE || '|' || COALESCE(COMPLEMENTO, '<nulo>') FROM OFICIO_REM_DEST")
                  .toString(),
              QStringLiteral("Juízo da 2ª Vara|RUA HAYEL BON FAKER|1200|JARDIM|79824900|5|<nulo>"));
}
