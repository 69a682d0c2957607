// The correspondents form under the offscreen platform: the fields reach
// the database with the city of the look-up panel, and a correspondent
// without a city is refused.
#include "documents/oficios/FrmOficio_Rem_Dest.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "tests/documents/ComFormCadastro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Fixture with a single city, code 5, for the look-up panel to find. Preenche fills the address
// fields but leaves the city out, so one test can go through the refused save first and the
// accepted one after it.
class FrmOficio_Rem_DestTest : public TTesteFormCadastro<TFrmOficio_Rem_Dest> {
protected:
    void SetUp() override
    {
        TTesteFormCadastro::SetUp();
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (5, 'DOURADOS', 'MS', '5003702', 'BRASIL')");
    }
    void Preenche()
    {
        Controle<TQZ_TextEdit>("QZ_TextEdit_Nome")->setText(QStringLiteral("Juízo da 2ª Vara"));
        Controle<TQZ_TextEdit>("QZ_TextEdit_Endereco")->setText(QStringLiteral("RUA HAYEL BON FAKER"));
        Controle<TQZ_TextEdit>("QZ_TextEdit_Numero")->setText(QStringLiteral("1200"));
        Controle<TQZ_TextEdit>("QZ_TextEdit_Bairro")->setText(QStringLiteral("JARDIM"));
        Controle<TQZ_ValidadorDoc>("QZ_ValidadorDoc_CEP")->DefineTexto(QStringLiteral("79824900"));
    }
};

}  // namespace

TEST_F(FrmOficio_Rem_DestTest, GravaComACidadeDoPainelERecusaSemCidade)
{
    TFrmOficio_Rem_Dest& f = Abre();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ofícios - Remetentes e Destinatários"));
    f.ActnIncluir->trigger();
    EXPECT_EQ(f.LblEdtCodigo->text(), QStringLiteral("1"));
    Preenche();
    // First save, with the city still missing. The message must name the field, and the count
    // below shows that no row was written before the refusal.
    f.ActnGravar->trigger();
    ASSERT_FALSE(Gravador().mensagens.isEmpty());
    EXPECT_TRUE(Gravador().mensagens.last().texto.contains(QStringLiteral("Cidade"))) << Gravador().mensagens.last().texto.toStdString();
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM OFICIO_REM_DEST").toInt(), 0);

    Gravador().Limpa();
    auto* cidade = Controle<TPnlPesquisa>("PnlPesquisaCidade");
    // Gives the panel the code and lets it fetch the row. The other fields are not filled again,
    // so the second save also shows that the refused one left them as typed.
    cidade->MostraDados(QStringLiteral("5"));
    EXPECT_EQ(cidade->PesquisaStaticText->text(), QStringLiteral("DOURADOS - MS"));
    f.ActnGravar->trigger();
    // In SQL a null joined with || makes the whole text null, so COMPLEMENTO, never filled, goes
    // through COALESCE. The "<nulo>" expected shows it is stored as null and not as empty text.
    EXPECT_EQ(Escalar("SELECT NOME || '|' || ENDERECO || '|' || NUMPREDIO || '|' || BAIRRO || '|' || CEP || '|' || "
                      "CODCIDADE || '|' || COALESCE(COMPLEMENTO, '<nulo>') FROM OFICIO_REM_DEST")
                  .toString(),
              QStringLiteral("Juízo da 2ª Vara|RUA HAYEL BON FAKER|1200|JARDIM|79824900|5|<nulo>"));
}
