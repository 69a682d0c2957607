/*
 * Drives the system settings form through its buttons and checks the rows it leaves in
 * CONFIGURACAO and PARAMETRO_SISTEMA, the messages it raises and the values it puts in
 * TInfoConexao. A test seeds rows first, then opens the form with a number that selects the page,
 * acts on it and reads the database back. The printer source, the modal hook and the TInfoConexao
 * values are shared by the whole process, so the fixture puts them back after each test. Opening a
 * second form destroys the first.
 */
#include "documents/configuracoes/FrmConfigSistema.h"

#include "core/base/Texto.h"
#include "core/state/CatalogoConfiguracoes.h"
#include "core/state/InfoConexao.h"
#include "core/system/Impressoras.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "documents/ged/ScanDoc.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "tests/documents/ged/ComBancoGED.h"
#include "tests/registers/ComBancoRegistros.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace CC = CatalogoConfiguracoes;

// Stands in for the printers installed on the machine, so results do not depend on where the tests
// run. The first name doubles as the default printer, and value(0) gives a null string instead of
// failing when the list is empty.
class TImpressorasTeste : public IFonteImpressoras {
public:
    QStringList nomes;
    QString ImpressoraPadrao() override { return nomes.value(0); }
    QStringList Impressoras() override { return nomes; }
};

// Holds the open form and the fake printer list, and offers shortcuts to seed and read
// configuration rows without going through the form.
class FrmConfigSistemaTest : public TTesteRegistros {
protected:
    void SetUp() override
    {
        TTesteRegistros::SetUp();
        TInfoConexao::GetInstance();
        // Copied after GetInstance, so TearDown restores the folder that was in force once the
        // instance existed. The server page test overwrites it.
        m_Pasta = TInfoConexao::PastaSistema;
        // Registers a pointer to a fixture member, which is valid only while this fixture lives.
        // TearDown must clear it before the fixture is destroyed.
        DefineFonteImpressoras(&m_Impressoras);
    }
    void TearDown() override
    {
        // The form goes first, while the printer source, the modal hook and the base fixture are
        // still in place for anything its destruction may touch.
        m_Form.reset();
        QApplication::processEvents();
        DefineFonteImpressoras(nullptr);
        // Clears the handler here and not in the test that installs it, so a failed assertion
        // there cannot leave it active for the next test.
        DefineExibeModal(nullptr);
        TInfoConexao::PastaSistema = m_Pasta;
        // Unlike the folder, this limit and the action below go back to fixed values, not to a
        // saved copy. A test that needs other starting values has to set them itself.
        TInfoConexao::MaxFormularios = 3;
        TInfoConexao::AcaoNovoFormularioPadrao = QStringLiteral("Abrir");
        TTesteRegistros::TearDown();
    }
    // Replaces any form already open, so a reference returned by an earlier call dangles after the
    // next one. The number is set after construction but before show, which means the constructor
    // cannot know which page is wanted.
    TFrmConfigSistema& Abre(int p_NumeroFormulario)
    {
        m_Form = std::make_unique<TFrmConfigSistema>();
        DefineTag(m_Form.get(), p_NumeroFormulario);
        m_Form->show();
        QApplication::processEvents();
        // Drops whatever was recorded while opening, so Mensagens reports just what the test's own
        // actions raise.
        Gravador().Limpa();
        return *m_Form;
    }
    // Key of the rows that belong to this workstation, as opposed to those under MAQUINA_SISTEMA,
    // which the server and footer pages use for shared values.
    static QString Estacao() { return CC::Maquina(TDonoConfiguracao::Estacao); }
    // Plays the part of an earlier save. Call it before Abre when the form is expected to show the
    // value.
    void Linha(const QString& p_Maquina, const QString& p_Identificador, const QString& p_Parametro,
               const QString& p_Conteudo) const
    {
        Sql("INSERT INTO CONFIGURACAO (MAQUINA, IDENTIFICADOR, PARAMETRO, CONTEUDO) VALUES (" + QuotedStr(p_Maquina) +
            ", " + QuotedStr(p_Identificador) + ", " + QuotedStr(p_Parametro) + ", " + QuotedStr(p_Conteudo) + ")");
    }
    // Reads the table directly, so a check proves what was stored and not merely what the form
    // still displays.
    QVariant Conteudo(const QString& p_Maquina, const QString& p_Identificador, const QString& p_Parametro) const
    {
        return Escalar("SELECT CONTEUDO FROM CONFIGURACAO WHERE MAQUINA = " + QuotedStr(p_Maquina) +
                       " AND IDENTIFICADOR = " + QuotedStr(p_Identificador) + " AND PARAMETRO = " +
                       QuotedStr(p_Parametro));
    }
    // Texts in the order recorded since the last Limpa. Comparing the whole list makes an
    // unexpected extra message fail the test too.
    QStringList Mensagens() const
    {
        QStringList textos;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            textos << m.texto;
        return textos;
    }

    TImpressorasTeste m_Impressoras;
    QString m_Pasta;
    // Declared last, so it would also be destroyed before m_Impressoras if TearDown had not
    // already released it.
    std::unique_ptr<TFrmConfigSistema> m_Form;
};

TEST_F(FrmConfigSistemaTest, TheFormNumberChoosesTheOnlyReachablePage)
{
    struct Caso {
        int numero;
        // A pointer to member lets the table name a page before any form exists; f.*c.pagina then
        // resolves it on the form just opened.
        QWidget* TFrmConfigSistema::*pagina;
        bool menu;
        const char* cancelar;  // the page's "Cancelar"
        const char* visivel;   // the one menu button left visible after it
    } casos[] = {
        {950, &TFrmConfigSistema::TbShtImpressorasCartorio, false, "BtBtnCancelarImpCartorio", "BtBtnImpressoras"},
        {955, &TFrmConfigSistema::TbShtScanner, false, "BtBtnCancelarScanner", "BtBtnScanner"},
        {960, &TFrmConfigSistema::TbShtServidor, false, "BtnCancelarServidor", ""},
        {0, &TFrmConfigSistema::TbShtBranco, true, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        TFrmConfigSistema& f = Abre(c.numero);
        // Numbers 950, 955 and 960 go straight to their page with the menu buttons hidden and
        // disabled, while 0 stays on the blank page with the menu usable.
        EXPECT_EQ(f.PgCntrlConfig->currentWidget(), f.*c.pagina);
        for (const char* nome : {"BtBtnImpressoras", "BtBtnFormularios", "BtBtnMensagens", "BtBtnScanner", "BtBtnServidor"}) {
            auto* b = f.findChild<QPushButton*>(nome);
            // Has to be an ASSERT, because the next lines dereference the pointer.
            ASSERT_NE(b, nullptr) << nome;
            EXPECT_EQ(b->isVisible(), c.menu) << nome;
            EXPECT_EQ(b->isEnabled(), c.menu) << nome;
        }
        // The menu row has no page to cancel, and its null visivel must not reach the comparison
        // below.
        if (!c.cancelar)
            continue;
        // "Cancelar" stores nothing, leaves the page's own menu button (printers
        // and scanner only) and closes the tab.
        f.findChild<QPushButton*>(c.cancelar)->click();
        EXPECT_EQ(f.PgCntrlConfig->currentWidget(), f.TbShtBranco);
        // Uses isHidden because the form is closed by now: isVisible would be false for every
        // child, whereas isHidden still reports the button's own state.
        for (const char* nome : {"BtBtnImpressoras", "BtBtnFormularios", "BtBtnMensagens", "BtBtnScanner", "BtBtnServidor"})
            EXPECT_EQ(!f.findChild<QPushButton*>(nome)->isHidden(), qstrcmp(nome, c.visivel) == 0) << nome;
        EXPECT_FALSE(f.isVisible());
        // Nothing is seeded in this test, so the whole table must still be empty, whichever page
        // was cancelled.
        EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CONFIGURACAO").toInt(), 0);
    }
}

// SETUP is stored the opposite way from what one might expect: 1 selects the "Nao" button and 0
// the "Sim" button. The row starts at 1, the test picks "Sim", and the row must end at 0.
TEST_F(FrmConfigSistemaTest, GravarOfTheScannerPageStoresItsRowsAndClosesTheTab)
{
    Linha(Estacao(), "SCANNER", "NOME_SCANNER", "test:0");
    Linha(Estacao(), "SCANNER", "SETUP", "1");
    TFrmConfigSistema& f = Abre(955);
    EXPECT_EQ(f.EdtNomeScanner->text(), QStringLiteral("test:0"));
    EXPECT_TRUE(f.RdBtnSetupNao->isChecked());
    f.RdBtnSetupSim->setChecked(true);
    f.BtBtnGravarScanner->click();
    EXPECT_EQ(Conteudo(Estacao(), "SCANNER", "SETUP").toString(), QStringLiteral("0"));
    // The name was not edited, so saving must write back the loaded value and not blank it.
    EXPECT_EQ(Conteudo(Estacao(), "SCANNER", "NOME_SCANNER").toString(), QStringLiteral("test:0"));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Dados gravados com sucesso.")});
    EXPECT_FALSE(f.isVisible()) << "the tab closes";
}

TEST_F(FrmConfigSistemaTest, SelectingTheScannerTakesTheChosenSaneDevice)
{
    ConfiguraSaneTeste(true);
    // Answers the selection dialog in place of a user, who would otherwise be needed to close it.
    // It finds the list by object name, takes the first row and accepts. With no list or an empty
    // one it rejects, so the test fails on its check below instead of waiting.
    DefineExibeModal([](QDialog& p_Janela) {
        auto* lista = p_Janela.findChild<QListWidget*>("LstBxScanners");
        if (!lista || lista->count() == 0)
            return int(QDialog::Rejected);
        lista->setCurrentRow(0);
        return int(QDialog::Accepted);
    });
    TFrmConfigSistema& f = Abre(955);
    f.BtBtnSelecionarScanner->click();
    // Only the prefix is compared, so the check does not depend on which test device comes first.
    EXPECT_TRUE(f.EdtNomeScanner->text().startsWith(QStringLiteral("test:"))) << f.EdtNomeScanner->text().toStdString();

    ConfiguraSaneTeste(false);
    // Emptied so that the device chosen in the first half cannot be mistaken for a result of the
    // second. Without a scanner the message appears and the field must stay empty.
    f.EdtNomeScanner->clear();
    Gravador().Limpa();
    f.BtBtnSelecionarScanner->click();
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("Nenhum Scanner instalado neste computador.")));
    EXPECT_TRUE(f.EdtNomeScanner->text().isEmpty());
}

TEST_F(FrmConfigSistemaTest, WithoutPrintersEveryComboOffersNotUsedAndSavingStoresItElevenTimes)
{
    TFrmConfigSistema& f = Abre(950);
    // Impressora counts from 1 but TiposImpressora from 0, hence the i - 1 below: combo 1 pairs
    // with entry 0 and combo 11 with entry 10.
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        QComboBox* combo = f.Impressora(i);
        ASSERT_NE(combo, nullptr);
        // The fake source has no names here, so the "not used" choice is the single entry and is
        // already selected.
        EXPECT_EQ(combo->count(), 1);
        EXPECT_EQ(combo->currentText(), CC::NAO_UTILIZADO);
        EXPECT_EQ(combo->toolTip(), CC::TiposImpressora()[i - 1].parametro);
    }
    f.BtBtnGravarImpressorasCartorio->click();
    // The margin is saved under IMPRESSORA as well, so the filter on CONTEUDO is what keeps the
    // count at 11.
    EXPECT_EQ(Escalar("SELECT COUNT(*) FROM CONFIGURACAO WHERE MAQUINA = " + QuotedStr(Estacao()) +
                      " AND IDENTIFICADOR = 'IMPRESSORA' AND CONTEUDO = " + QuotedStr(CC::NAO_UTILIZADO))
                  .toInt(),
              11);
    // No margin was stored or typed, and saving writes a zero for it.
    EXPECT_EQ(Conteudo(Estacao(), "IMPRESSORA", "MARGEM_ESQ_CAIXA").toString(), QStringLiteral("0"));
    EXPECT_FALSE(f.isVisible());
}

// Covers three starting states of a printer combo: a stored printer that is installed, a stored
// one that is gone, and no stored row.
TEST_F(FrmConfigSistemaTest, StoredPrintersAndTheMarginComeBackAndAreReloadedAfterSaving)
{
    m_Impressoras.nomes = {"HP_LASER", "EPSON_TM"};
    Linha(Estacao(), "IMPRESSORA", "Certidão", "EPSON_TM");
    Linha(Estacao(), "IMPRESSORA", "Termo", "REMOVIDA");
    Linha(Estacao(), "IMPRESSORA", "MARGEM_ESQ_CAIXA", "1,5");
    TFrmConfigSistema& f = Abre(950);
    // Two installed printers plus the "not used" entry make three. REMOVIDA is not added to the
    // list.
    EXPECT_EQ(f.Impressora(1)->count(), 3);
    EXPECT_EQ(f.Impressora(1)->currentIndex(), -1) << "a printer no longer installed: no choice";
    EXPECT_EQ(f.Impressora(2)->currentText(), QStringLiteral("EPSON_TM"));
    // No row was seeded for this combo, so it falls to "not used". That differs from combo 1,
    // whose stored name exists but matches nothing and leaves no selection.
    EXPECT_EQ(f.Impressora(7)->currentText(), CC::NAO_UTILIZADO);
    // The stored text has a decimal comma and must be read as 1.5. Both 1.5 and 2.25 are exact in
    // binary, so comparing doubles with EXPECT_EQ is sound here.
    EXPECT_EQ(f.QZ_ValidadorNum_MargemEsquerdaCaixa->GetValueAsCurrency().ParaDouble(), 1.5);

    f.Impressora(7)->setCurrentText("HP_LASER");
    f.BtBtnGravarImpressorasCartorio->click();
    // The untouched margin must go back with its comma. Writing 1.5 with a point would change the
    // stored format on a save that edited something else.
    EXPECT_EQ(Conteudo(Estacao(), "IMPRESSORA", "MARGEM_ESQ_CAIXA").toString(), QStringLiteral("1,5"));
    EXPECT_EQ(Conteudo(Estacao(), "IMPRESSORA", "Caixa").toString(), QStringLiteral("HP_LASER"));
    // Saving also refreshes the values held in memory. Caixa was changed on the form, while
    // Certidão comes from the seeded row.
    EXPECT_EQ(TInfoConexao::ImpressoraCaixa, QStringLiteral("HP_LASER"));
    EXPECT_EQ(TInfoConexao::ImpressoraCertidao, QStringLiteral("EPSON_TM"));
    EXPECT_FALSE(f.BtBtnImpressoras->isHidden()) << "the one menu button left";
    EXPECT_TRUE(f.BtBtnScanner->isHidden());

    // f is destroyed by this call, so from here on g must be used.
    TFrmConfigSistema& g = Abre(950);
    EXPECT_EQ(g.QZ_ValidadorNum_MargemEsquerdaCaixa->GetValueAsCurrency().ParaDouble(), 1.5);
    g.QZ_ValidadorNum_MargemEsquerdaCaixa->setText("2,25");
    g.BtBtnGravarImpressorasCartorio->click();
    EXPECT_EQ(Conteudo(Estacao(), "IMPRESSORA", "MARGEM_ESQ_CAIXA").toString(), QStringLiteral("2,25"));
}

// The three access modes run on one database, so the second and third passes start with the rows
// saved by the pass before. Name and IP are demanded in all of them, even for the local machine,
// which needs neither in its path.
TEST_F(FrmConfigSistemaTest, TheServerPageDemandsNameAndIpAndWritesTheServerFolder)
{
    struct Caso {
        QRadioButton* TFrmConfigSistema::*item;
        const char* acesso;
        // rotulo is the models path shown on the page and pasta the system folder set on saving.
        // They differ in separators: for SRV01 the label uses backslashes throughout, while the
        // folder has them only before the server name and ends in a slash.
        const char* rotulo;
        const char* pasta;
    } casos[] = {
        {&TFrmConfigSistema::RdBtnMaquinaLocal, "LOCAL", "/DUXOR/ZIDAZUZO/MODELOS", "/DUXOR/ZIDAZUZO/"},
        {&TFrmConfigSistema::RdBtnServidorNome, "NOME", "\\\\SRV01\\DUXOR\\ZIDAZUZO\\MODELOS", "\\\\SRV01/DUXOR/ZIDAZUZO/"},
        {&TFrmConfigSistema::RdBtnServidorIP, "IP", "\\\\10.0.0.5\\DUXOR\\ZIDAZUZO\\MODELOS",
         "\\\\10.0.0.5/DUXOR/ZIDAZUZO/"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acesso);
        TFrmConfigSistema& f = Abre(960);
        (f.*c.item)->click();
        f.QZ_TxtEdtNomeServidor->clear();
        f.QZ_TxtEdtIPServidor->clear();
        f.BtnGravarServidor->click();
        // With both fields empty just the name is reported, so the checks run in order and stop at
        // the first failure.
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Informe o Nome do Servidor")});
        EXPECT_EQ(f.PgCntrlConfig->currentWidget(), f.TbShtServidor);
        EXPECT_TRUE(f.isVisible()) << "the page stays open";

        Gravador().Limpa();
        f.QZ_TxtEdtNomeServidor->setText("SRV01");
        f.BtnGravarServidor->click();
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Informe o IP do Servidor")});
        EXPECT_TRUE(f.isVisible());

        Gravador().Limpa();
        f.QZ_TxtEdtIPServidor->setText("10.0.0.5");
        // Read before the button is clicked: the label follows the typed values and does not wait
        // for a save.
        EXPECT_EQ(f.LblCaminhoPastaModelos->text(), QString::fromLatin1(c.rotulo));
        f.BtnGravarServidor->click();
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Dados gravados com sucesso.")});
        // The access mode belongs to the workstation, but the server's name and IP below are
        // stored under MAQUINA_SISTEMA. Stations can therefore reach the same server in different
        // ways.
        EXPECT_EQ(Conteudo(Estacao(), "SERVIDOR", "ACESSO").toString(), QString::fromLatin1(c.acesso));
        EXPECT_EQ(Conteudo(CC::MAQUINA_SISTEMA, "SERVIDOR", "NOME").toString(), QStringLiteral("SRV01"));
        EXPECT_EQ(Conteudo(CC::MAQUINA_SISTEMA, "SERVIDOR", "IP").toString(), QStringLiteral("10.0.0.5"));
        // This parameter holds the path by server name in all three modes, even LOCAL and IP, and
        // has no final slash. PastaSistema, checked next, follows the chosen mode instead.
        EXPECT_EQ(Escalar("SELECT CAMPO_VAR FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO = 8").toString(),
                  QStringLiteral("\\\\SRV01/DUXOR/ZIDAZUZO"));
        EXPECT_EQ(TInfoConexao::PastaSistema, QString::fromLatin1(c.pasta));
        EXPECT_FALSE(f.isVisible());
    }

    // Opened again, the page shows what was stored.
    TFrmConfigSistema& f = Abre(960);
    // The last pass of the loop saved the IP mode, so reordering the table would change the button
    // expected here.
    EXPECT_TRUE(f.RdBtnServidorIP->isChecked());
    EXPECT_EQ(f.QZ_TxtEdtNomeServidor->text(), QStringLiteral("SRV01"));
}

TEST_F(FrmConfigSistemaTest, FormsAndFooterPagesApplyTheirValuesAtOnce)
{
    TInfoConexao::MaxFormularios = 3;
    TInfoConexao::AcaoNovoFormularioPadrao = QStringLiteral("Abrir");
    TFrmConfigSistema& f = Abre(0);
    f.BtBtnFormularios->click();
    EXPECT_EQ(f.PgCntrlConfig->currentWidget(), f.TbShtFormularios);
    // While a page is open the other menu entry is disabled, so the user has to save or cancel
    // before moving on.
    EXPECT_FALSE(f.BtBtnMensagens->isEnabled());
    EXPECT_EQ(f.SpnEdtMaxFormularios->value(), 3);
    EXPECT_TRUE(f.RdBtnAbrir->isChecked());
    f.SpnEdtMaxFormularios->setValue(2);
    f.RdBtnPerguntar->setChecked(true);
    f.BtBtnGravarFormulario->click();
    // Both columns are joined into one text, so a single query checks the limit of 2 and the
    // chosen action together.
    EXPECT_EQ(Escalar("SELECT CAMPO_INT || '|' || CAMPO_VAR FROM PARAMETRO_SISTEMA WHERE ID_PARAMETRO = 4").toString(),
              QStringLiteral("2|Perguntar"));
    // The new limit and action take effect in the running program on saving, without the form
    // being opened again.
    EXPECT_EQ(TInfoConexao::MaxFormularios, 2);
    EXPECT_EQ(TInfoConexao::AcaoNovoFormularioPadrao, QStringLiteral("Perguntar"));
    EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Dados gravados com sucesso.")});

    // Seeded after the first form has saved but before the next one opens, so the footer page can
    // load it.
    Linha(CC::MAQUINA_SISTEMA, "MENSAGEM", "RODAPÉ", "Bem-vindo");
    TFrmConfigSistema& g = Abre(0);
    g.BtBtnMensagens->click();
    EXPECT_EQ(g.EdtMensagemRodape->text(), QStringLiteral("Bem-vindo"));
    g.EdtMensagemRodape->setText("Feliz Natal");
    g.BtBtnGravarMensagens->click();
    EXPECT_EQ(Conteudo(CC::MAQUINA_SISTEMA, "MENSAGEM", "RODAPÉ").toString(), QStringLiteral("Feliz Natal"));

    // "Cancelar" stores nothing and also closes the tab.
    TFrmConfigSistema& h = Abre(0);
    h.BtBtnMensagens->click();
    h.EdtMensagemRodape->setText("Outra");
    h.findChild<QPushButton*>("BtBtnCancelarMensagens")->click();
    // The edit to "Outra" was dropped, so the text saved by the previous form must still be there.
    EXPECT_EQ(Conteudo(CC::MAQUINA_SISTEMA, "MENSAGEM", "RODAPÉ").toString(), QStringLiteral("Feliz Natal"));
    EXPECT_EQ(h.PgCntrlConfig->currentWidget(), h.TbShtBranco);
    // Cancelling undoes the lock put on the menu when the page was opened. isEnabled can be
    // trusted on a closed form, since it does not depend on visibility.
    EXPECT_TRUE(h.BtBtnMensagens->isEnabled());
    EXPECT_FALSE(h.isVisible());
}

}  // namespace
