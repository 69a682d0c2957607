// The local lists on a death form's controls, under the offscreen platform.
#include "core/system/Mensagem.h"
#include "registers/listas/ListasLocaisTela.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/forms/CatalogoConsultas.h"
#include "shell/forms/PnlPesquisa.h"
#include "shell/validadores/QZ_ValidadorDoc.h"
#include "shell/validadores/ValidadorRG.h"
#include "tests/registers/ComBancoRegistros.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QToolButton>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

// Checks how the entries of the local lists reach the widgets of a form. List files are written to
// the test folder, loaded by TListasLocais, and then copied by position into edits, document
// fields, dates and combos. Each list has to be loaded before an entry is taken from it, because
// the position refers to the loaded entries and not to lines of the file. The database takes part
// only to turn a city code into the city's name.
class ListasLocaisTelaTest : public TTesteRegistros {
protected:
    void Grava(const QString& p_Arquivo, const QString& p_Texto)
    {
        QFile f(Pasta() + p_Arquivo);
        // In a helper ASSERT leaves only the helper. The test goes on, already marked as failed,
        // without the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringEncoder e("windows-1252");
        f.write(e(p_Texto));
    }
};

TEST_F(ListasLocaisTelaTest, TheChosenEntryFillsTheFormsFields)
{
    // Code 4 is the last field of the first place below, which ties the text file to this row.
    Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (4, 'DOURADOS', 'MS', '5003702', 'BRASIL')");
    // The second place has a city that is not a number and is still offered, so the completer
    // holds two names.
    Grava("LOCAL_OBITO.txt", "HOSPITAL SÃO JOSÉ|RUA UM|10|FUNDOS|CENTRO|4\r\nCASA|RUA DOIS|5|||abc\r\n");
    Grava("DECLARANTES.txt", "ANA|67|33214567|5172093|SSP|MS|12345678900|52998224725|filha|RUA UM|MS|12345|001|MS|10/01/2000|30/12/1899\r\n");
    TListasLocais listas(Pasta());
    QWidget forma;
    auto* estabelecimento = new QLineEdit(&forma);
    ListasLocaisTela::OfereceNomes(*estabelecimento, listas.CarregaLocalObito());
    ASSERT_NE(estabelecimento->completer(), nullptr);
    QAbstractItemModel* modelo = estabelecimento->completer()->model();
    ASSERT_EQ(modelo->rowCount(), 2);
    EXPECT_EQ(modelo->index(1, 0).data().toString(), "CASA");

    auto *rua = new QLineEdit(&forma), *numero = new QLineEdit(&forma), *complemento = new QLineEdit(&forma),
         *bairro = new QLineEdit(&forma);
    auto* cidade = new TPnlPesquisa(&forma);
    ConfiguraConsultaF7(*cidade, 10);
    // Only the code 4 comes from the list. The panel, set up with its query beforehand, shows the
    // name read from CIDADE.
    ListasLocaisTela::RetornaEnderecoObito(listas, 0, *rua, *numero, *complemento, *bairro, *cidade);
    EXPECT_EQ(QStringList({rua->text(), numero->text(), complemento->text(), bairro->text()}).join('|'),
              "RUA UM|10|FUNDOS|CENTRO");
    EXPECT_EQ(cidade->PesquisaStaticText->text().trimmed(), "DOURADOS - MS");
    // Position -1 stands for no entry chosen and must leave what is already on the form.
    ListasLocaisTela::RetornaEnderecoObito(listas, -1, *rua, *numero, *complemento, *bairro, *cidade);
    EXPECT_EQ(rua->text(), "RUA UM");

    listas.CarregaDeclarante();
    // Each combo gets its list of states before the declarant is returned, so that MS is there to
    // be selected.
    auto uf = [&forma] {
        auto* b = new TQZ_ComboSelecao(&forma);
        b->DefineValues(ValoresUF());
        return b;
    };
    // The members are filled by position. Several are of the same type, so two of them swapped
    // would still compile and would put values into the wrong fields.
    ListasLocaisTela::TControlesDeclarante c{new QLineEdit(&forma),        new QLineEdit(&forma),
                                             new TQZ_ValidadorDoc(&forma), new TPnlValidadorRG(&forma),
                                             new TQZ_ValidadorDoc(&forma), new TQZ_ValidadorDoc(&forma),
                                             new QLineEdit(&forma),        new QLineEdit(&forma),
                                             new TQZ_DateEdit(&forma),     new TQZ_DateEdit(&forma),
                                             uf(),                         new QLineEdit(&forma),
                                             new QLineEdit(&forma),        uf()};
    ListasLocaisTela::RetornaDeclarante(listas, 0, c);
    EXPECT_EQ(c.nome->text(), "ANA");
    EXPECT_EQ(c.rg->GetNumero_Doc() + "|" + c.rg->GetSigla_Orgao() + "|" + c.rg->GetUF(), "5172093|SSP|MS");
    EXPECT_EQ(c.cpf->Texto().trimmed(), "52998224725");
    EXPECT_EQ(c.rgExpedicao->Data().Data(), QDate(2000, 1, 10));
    // The file holds 30/12/1899 here, day zero of TDateTime, which is how the lists write an empty
    // date.
    EXPECT_TRUE(c.cnhExpedicao->Data().Vazia());
    EXPECT_EQ(c.ctpsNumero->text() + "|" + c.ctpsSerie->text() + "|" + c.ctpsUF->currentText(), "12345|001|MS");
    // The names offered are found whatever their case; a name not offered finds nothing.
    ListasLocaisTela::OfereceNomes(*c.nome, listas.CarregaDeclarante());
    EXPECT_EQ(ListasLocaisTela::PosicaoNome(*c.nome, "ana"), 0);
    // ANAS begins with an offered name but is not one: the whole name has to match, not just its
    // start.
    EXPECT_EQ(ListasLocaisTela::PosicaoNome(*c.nome, "ANAS"), -1);
}

}  // namespace
