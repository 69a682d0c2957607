/*
 * Exercises the form controls: captions that follow their control, the selection combo, and the
 * time, number, date and text edits, then the field help. The helpers send key and focus events
 * straight to a control, so most tests need no shown window. Values are set or typed, the control
 * is entered or left, and its text and parsed value are compared. Messages end in one recorder
 * shared by the whole process, which the fixture empties before each test.
 */
#include "core/system/ArquivoEstacao.h"
#include "core/system/ArquivoIni.h"
#include "shell/controls/AjudaCampo.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/controls/TeclasSaida.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFocusEvent>
#include <QHash>
#include <QImage>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Sends both the press and the release, since a control may act on either. Both are handled before
// the function returns.
void Tecla(QWidget& w, int p_Tecla, const QString& p_Texto, Qt::KeyboardModifiers p_Mod = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, p_Tecla, p_Mod, p_Texto);
    QApplication::sendEvent(&w, &press);
    QKeyEvent release(QEvent::KeyRelease, p_Tecla, p_Mod, p_Texto);
    QApplication::sendEvent(&w, &release);
}

// Qt's key codes for these characters equal the upper-case character code, so "a" is sent as Key_A
// and "5" as Key_5. The text keeps the case as given, which matters to the tests on letter case.
void Digita(QWidget& w, const QString& p_Texto)
{
    for (const QChar c : p_Texto)
        Tecla(w, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode(), QString(c));
}

// The control gets the event without having had the real focus, so its exit checks run even on a
// page that is not shown.
void Sai(QWidget& w)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&w, &saida);
}

void Entra(QWidget& w)
{
    QFocusEvent entrada(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&w, &entrada);
}

// Controls made with new belong to m_Pagina and go with it. Those declared in a test body are
// destroyed before the fixture and take themselves off the page, so nothing is freed twice.
class ControlesTest : public ::testing::Test {
protected:
    void SetUp() override { TApresentadorGravador::Global().Limpa(); }
    TApresentadorGravador& Gravador() { return TApresentadorGravador::Global(); }
    QWidget m_Pagina;
};

TEST_F(ControlesTest, LabelAcompanhaOControleAoMoverRedimensionarEOcultar)
{
    m_Pagina.resize(800, 600);
    auto* edit = new TQZ_TextEdit(&m_Pagina);
    TQZ_Label* label = edit->QZ_Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), QStringLiteral("SubLabel"));
    // The label is a sibling of the edit, not its child. Qt therefore does not move, hide or show
    // it along with the edit, and the control has to do so itself.
    EXPECT_EQ(label->parentWidget(), &m_Pagina);
    EXPECT_EQ(label->text(), QStringLiteral("Label"));
    m_Pagina.show();
    EXPECT_TRUE(label->isVisible());

    edit->setGeometry(200, 50, 300, 22);
    // The label ends 2 pixels inside the left edge of the edit: with a width of 100 it would start
    // at 102 and end at 202. Its height follows the edit, as the resize below shows.
    EXPECT_EQ(label->geometry(), QRect(200 - label->width() + 2, 50, label->width(), 22));
    edit->resize(250, 30);
    EXPECT_EQ(label->geometry(), QRect(200 - label->width() + 2, 50, label->width(), 30));

    edit->DefinePosicaoLabel(poslTop);
    edit->move(100, 100);
    // Above the edit the left edges line up and the boxes overlap by 4 pixels: the label runs from
    // 74 to 104 while the edit starts at 100.
    EXPECT_EQ(label->geometry(), QRect(100, 100 - 30 + 4, label->width(), 30));
    EXPECT_TRUE(label->Transparente());
    EXPECT_FALSE(label->TemBorda());

    edit->hide();
    EXPECT_FALSE(label->isVisible());
    edit->show();
    EXPECT_TRUE(label->isVisible());

    // A form that frees the label first leaves the control placing nothing.
    delete label;
    // The control must notice that its label is gone. A stale pointer would be used by the move
    // below and again when the edit is deleted.
    EXPECT_EQ(edit->QZ_Label(), nullptr);
    edit->move(10, 10);
    delete edit;
}

TEST_F(ControlesTest, OControleOcultoAntesDeAJanelaAparecerNaoDeixaSeuLabelAVista)
{
    // Hidden while its window was never shown (no Hide event reaches it),
    // placed by hand and in a layout: the caption box is never left behind.
    QWidget janela;
    auto* livre = new TQZ_CheckBox(&janela);
    livre->hide();
    auto* grupo = new QWidget(&janela);
    auto* caixa = new QHBoxLayout(grupo);
    auto* noLayout = new TQZ_TextEdit(grupo);
    noLayout->QZ_Label()->setText(QStringLiteral(" Termo"));
    caixa->addWidget(noLayout);
    noLayout->hide();
    janela.show();
    QApplication::processEvents();
    // Showing the window shows every child that was not hidden itself. The label is a child of the
    // window's side, so it would appear alone if the control's own hidden state were not passed on
    // to it.
    EXPECT_FALSE(livre->QZ_Label()->isVisible());
    EXPECT_FALSE(noLayout->QZ_Label()->isVisible());
    livre->show();
    noLayout->show();
    QApplication::processEvents();
    EXPECT_TRUE(livre->QZ_Label()->isVisible());
    EXPECT_TRUE(noLayout->QZ_Label()->isVisible());
}

TEST_F(ControlesTest, LabelDaDataEDoCheckBoxFicamAtrasDoControle)
{
    m_Pagina.show();
    auto* data = new TQZ_DateEdit(&m_Pagina);
    data->show();
    data->setGeometry(300, 40, 115, 18);
    TQZ_Label* ld = data->QZ_Label();
    EXPECT_EQ(ld->width(), 200);
    // The label's right edge lies 2 pixels past that of the date: it runs from 217 to 417, the
    // date from 300 to 415. That leaves 83 pixels at the left for the caption.
    EXPECT_EQ(ld->geometry(), QRect(300 + 115 - 200 + 2, 38, 200, ld->height()));

    auto* check = new TQZ_CheckBox(&m_Pagina);
    check->show();
    check->setGeometry(20, 80, 98, 19);
    // The label lies exactly behind the box and stays empty, because the check box draws its own
    // text.
    EXPECT_EQ(check->QZ_Label()->geometry(), check->geometry());
    EXPECT_EQ(check->QZ_Label()->text(), QString());
    EXPECT_EQ(check->text(), QStringLiteral("CheckBox"));
    EXPECT_FALSE(check->isChecked());

    auto* hora = new TQZ_HoraEdit(&m_Pagina);
    EXPECT_EQ(hora->QZ_Label()->text(), QStringLiteral(" Hora"));
}

TEST_F(ControlesTest, ComboSelecaoMostraTextosEAnswerCodigos)
{
    TQZ_ComboSelecao combo(&m_Pagina);
    // An entry without a bar has no code and is dropped, so four strings give three items.
    combo.DefineValues({QStringLiteral("N | Normal"), QStringLiteral("sem barra"), QStringLiteral("I | Isento"),
                        QStringLiteral("G | Gratuito")});
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Normal"));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Isento"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("Gratuito"));

    struct Caso {
        const char* sigla;
        int padrao;
        const char* texto;
        const char* codigo;
    };
    // The rows share one combo and their order matters. Row four keeps "Normal" only because row
    // three chose it through fallback 0. The code is matched without regard to case, and a
    // fallback of -1 clears the choice.
    const Caso casos[] = {
        {"i", -1, "Isento", "I"},
        {"G", -1, "Gratuito", "G"},
        {"X", 0, "Normal", "N"},
        // A fallback beyond the items leaves the box as it was.
        {"X", 7, "Normal", "N"},
        {"X", -1, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sigla);
        combo.SetTexto(QString::fromUtf8(c.sigla), c.padrao);
        EXPECT_EQ(combo.currentText(), QString::fromUtf8(c.texto));
        EXPECT_EQ(combo.GetSigla(), QString::fromUtf8(c.codigo));
    }
}

// Opened, the list shows every item readable, the current one too, with the
// box focused as after the clerk's click.
TEST_F(ControlesTest, ComboSelecaoAbertaMostraOItemAtual)
{
    m_Pagina.resize(300, 200);
    m_Pagina.show();
    TQZ_ComboSelecao combo(&m_Pagina);
    combo.DefineValues({QStringLiteral("M | Masculino"), QStringLiteral("F | Feminino")});
    combo.show();
    combo.setFocus();
    // A current row is drawn in other colours than the rest, so both rows are measured with each
    // of them as the current one.
    for (int atual : {0, 1}) {
        SCOPED_TRACE(atual);
        combo.setCurrentIndex(atual);
        combo.showPopup();
        // The popup has to be laid out and shown before its rows have a place that can be grabbed.
        QApplication::processEvents();
        QAbstractItemView* lista = combo.view();
        ASSERT_TRUE(lista->isVisible());
        for (int linha = 0; linha < combo.count(); ++linha) {
            SCOPED_TRACE(linha);
            // visualRect answers in viewport coordinates, which is why the viewport and not the
            // list is grabbed.
            const QRect area = lista->visualRect(lista->model()->index(linha, 0));
            const QImage img = lista->viewport()->grab(area).toImage();
            ASSERT_FALSE(img.isNull());
            // The row's commonest colour is its background; the text must stand out from it.
            QHash<QRgb, int> vezes;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    ++vezes[img.pixel(x, y)];
            QRgb fundo = 0;
            int maximo = 0;
            for (auto it = vezes.cbegin(); it != vezes.cend(); ++it)
                if (it.value() > maximo) {
                    maximo = it.value();
                    fundo = it.key();
                }
            // Takes the largest grey distance of any pixel from the background, on a scale of 0 to
            // 255. Black on white gives 255, and text in the background's own colour gives 0. The
            // maximum is used because smoothed letter edges lie in between.
            int contraste = 0;
            for (auto it = vezes.cbegin(); it != vezes.cend(); ++it)
                contraste = std::max(contraste, std::abs(qGray(it.key()) - qGray(fundo)));
            EXPECT_GT(contraste, 100) << "item " << combo.itemText(linha).toStdString();
        }
        combo.hidePopup();
    }
}

TEST_F(ControlesTest, SaidaComEnterTabLeAsMarcasDaUltimaTecla)
{
    struct Caso {
        bool enterTab, shiftTab, argumento, esperadoEnter, esperadoShift;
    };
    // Each answer is the mark and the argument together: with the argument false, even two set
    // marks give false.
    const Caso casos[] = {
        {true, false, true, true, false},
        {true, true, false, false, false},
        {false, true, true, false, true},
        {false, false, true, false, false},
    };
    for (const Caso& c : casos) {
        DefineUltimaTeclaEnterTab(c.enterTab);
        DefineUltimaTeclaShiftTab(c.shiftTab);
        EXPECT_EQ(SaiuComEnterTab(c.argumento), c.esperadoEnter);
        EXPECT_EQ(SaiuComShiftTab(c.argumento), c.esperadoShift);
    }
    // The marks outlive the test, so they are put back for the tests that follow.
    DefineUltimaTeclaEnterTab(false);
    DefineUltimaTeclaShiftTab(false);
}

TEST_F(ControlesTest, HoraValidaNosDoisFormatos)
{
    struct Caso {
        TFormatoHora formato;
        const char* texto;
        bool valida;
        const char* depois;
    };
    // Digits are read in pairs, and a pair with one digit is padded: "7 3 " becomes 07:03. A pair
    // left blank is refused for the minutes, but blank seconds count as 00. An empty time is
    // valid, and an invalid one is wiped.
    const Caso casos[] = {
        {fhHoraMin, "2400", false, "  :  "},
        {fhHoraMin, "2359", true, "23:59"},
        {fhHoraMin, "7 3 ", true, "07:03"},
        {fhHoraMin, "09  ", false, "  :  "},
        {fhHoraMin, "1260", false, "  :  "},
        {fhHoraMin, "", true, "  :  "},
        {fhHrMinSeg, "1015  ", true, "10:15:00"},
        {fhHrMinSeg, "101560", false, "  :  :  "},
        {fhHrMinSeg, "0 5 9 ", true, "00:05:09"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TQZ_HoraEdit hora(&m_Pagina);
        hora.SetFormatoHora(c.formato);
        hora.setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(hora.HoraValida(false), c.valida);
        EXPECT_EQ(hora.Texto(), QString::fromUtf8(c.depois));
    }
    // With the argument false, none of the invalid times above may show a message.
    EXPECT_TRUE(Gravador().caixas.isEmpty());

    TQZ_HoraEdit hora(&m_Pagina);
    hora.setText(QStringLiteral("2500"));
    EXPECT_FALSE(hora.HoraValida(true));
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas.at(0).texto, QStringLiteral("Hora inválida."));
    EXPECT_EQ(Gravador().caixas.at(0).titulo, QStringLiteral("DUXOR"));
    EXPECT_EQ(Gravador().caixas.at(0).icone, MSG_ERRO);

    // Leaving an invalid time clears it without a message.
    hora.setText(QStringLiteral("9960"));
    Sai(hora);
    EXPECT_EQ(hora.Texto(), QStringLiteral("  :  "));
    // Still the one message from HoraValida(true) above.
    EXPECT_EQ(Gravador().caixas.size(), 1);
}

TEST_F(ControlesTest, ValoresDoNumeroComVirgulaDecimalEPontoDeMilhar)
{
    struct Caso {
        const char* texto;
        int64_t bruto;  // ten-thousandths
        int inteiro;
    };
    // The raw value carries four decimals, so 1.234,56 is 12345600. The integer drops the fraction
    // towards zero: -15,5 gives -15. The letter in "12a,3" is skipped. With two commas the raw
    // value is 0, yet the integer part before the first comma is still read. The last number fits
    // the 64-bit value but not an int, which gives 0.
    const Caso casos[] = {
        {"1.234,56", 12345600, 1234},
        {"1.234.567,8901", 12345678901, 1234567},
        {"0,0001", 1, 0},
        {"", 0, 0},
        {"-15,5", -155000, -15},
        {"12a,3", 123000, 12},
        {"1,2,3", 0, 1},
        {"99999999999", 999999999990000, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TQZ_ValidadorNum num(&m_Pagina);
        num.setText(QString::fromUtf8(c.texto));
        EXPECT_EQ(num.GetValueAsCurrency().Bruto(), c.bruto);
        EXPECT_EQ(num.GetValueAsInteger(), c.inteiro);
    }
}

TEST_F(ControlesTest, NumeroSemNegativoRecusaOMenosENegativoColadoViraPositivo)
{
    TQZ_ValidadorNum num(&m_Pagina);
    EXPECT_EQ(num.Numero_Negativo(), negNAO);
    Digita(num, QStringLiteral("-12.5"));
    // The minus is refused at the key, and the typed point becomes the decimal comma.
    EXPECT_EQ(num.text(), QStringLiteral("12,5"));

    // setText does not pass the key filter, so the minus gets in and is only removed on leaving.
    // Input then holds 1000,25 as 10002500.
    num.setText(QStringLiteral("-1.000,25"));
    Sai(num);
    EXPECT_TRUE(num.Result());
    EXPECT_EQ(num.Input(), Currency::DeBruto(10002500));
    EXPECT_EQ(num.text(), QStringLiteral("1.000,25"));

    TQZ_ValidadorNum negativo(&m_Pagina);
    negativo.SetNumero_Negativo(negSIM);
    Digita(negativo, QStringLiteral("-7,25"));
    Sai(negativo);
    EXPECT_EQ(negativo.Input(), Currency::DeBruto(-72500));

    // A zero clears the edit when entered, so the clerk types into an empty field.
    TQZ_ValidadorNum zero(&m_Pagina);
    zero.setText(QStringLiteral("0"));
    Entra(zero);
    EXPECT_EQ(zero.text(), QString());
}

TEST_F(ControlesTest, TeclasMaisEMenosDaData)
{
    struct Caso {
        const char* data;
        const char* tecla;
        const char* depois;
    };
    // The step is a real calendar day, so 1 March goes back to the 29th in 2024 and to the 28th in
    // 2023. An empty date has no day to step from and stays blank.
    const Caso casos[] = {
        {"31/12/2020", "+", "01/01/2021"},
        {"01/03/2024", "-", "29/02/2024"},
        {"01/03/2023", "-", "28/02/2023"},
        {"", "+", "  /  /    "},
        {"", "-", "  /  /    "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.data) + c.tecla);
        TQZ_DateEdit data(&m_Pagina);
        // The empty rows skip DefineData, as their text gives no date to set.
        if (*c.data)
            data.DefineData(TDateTime::DeData(QDate::fromString(QString::fromUtf8(c.data), QStringLiteral("dd/MM/yyyy"))));
        Tecla(data, c.tecla[0] == '+' ? Qt::Key_Plus : Qt::Key_Minus, QString::fromUtf8(c.tecla));
        EXPECT_EQ(data.Texto(), QString::fromUtf8(c.depois));
    }

    TQZ_DateEdit data(&m_Pagina);
    // 31 February fits the mask but is no date, so entering the field clears it.
    data.setText(QStringLiteral("31022021"));
    Entra(data);
    EXPECT_EQ(data.Texto(), QStringLiteral("  /  /    "));
    EXPECT_TRUE(data.Data().Vazia());
    data.DefineData(TDateTime::DeData(QDate(2021, 5, 4)));
    Sai(data);
    EXPECT_TRUE(data.Result());
    EXPECT_EQ(data.Input(), TDateTime::DeData(QDate(2021, 5, 4)));
}

TEST_F(ControlesTest, SomenteLetrasRecusaTeclaEFiltraTextoColado)
{
    TQZ_TextEdit edit(&m_Pagina);
    edit.DefineSomenteLetras(slSim);
    Digita(edit, QStringLiteral("an5a"));
    EXPECT_EQ(edit.text(), QStringLiteral("ana"));
    // Typing goes on after the refused key, and the single bad character gives a single message.
    ASSERT_EQ(Gravador().caixas.size(), 1);
    EXPECT_EQ(Gravador().caixas.at(0).texto, QStringLiteral("O texto contém caracteres não permitidos:\r\n5"));

    Gravador().Limpa();
    // Text set as a whole is not checked key by key. ValidaSaida filters it on the way out, again
    // with one message for the whole text.
    edit.setText(QStringLiteral("ANA2"));
    edit.ValidaSaida();
    EXPECT_EQ(edit.text(), QStringLiteral("ANA"));
    EXPECT_EQ(Gravador().caixas.size(), 1);

    // Without letters-only the same text stays.
    TQZ_TextEdit livre(&m_Pagina);
    livre.setText(QStringLiteral("ANA2"));
    livre.ValidaSaida();
    EXPECT_EQ(livre.text(), QStringLiteral("ANA2"));
}

TEST_F(ControlesTest, CapitularEscreveNomeEmCaixaDeTituloAoDigitar)
{
    TQZ_TextEdit edit(&m_Pagina);
    edit.DefineCapitular(capSim);
    Entra(edit);
    Digita(edit, QStringLiteral("MARIA DA SILVA"));
    // Read without a Sai, so the case has to be right from the typing alone. The short "da" ends
    // in lower case although it was typed in capitals.
    EXPECT_EQ(edit.text(), QStringLiteral("Maria da Silva"));
}

TEST_F(ControlesTest, PreenchimentoDeCancelamentoComAsteriscoEPonto)
{
    struct Caso {
        const char* tecla;
        int maximo;
        const char* esperado;
    };
    // One key fills the field up to its maximum length: "*" repeats, while "." alternates with "-"
    // and is cut at the limit, so 5 gives ".-.-.". 32767 is the default length of a Qt line edit;
    // there nothing is filled and even the point is not entered.
    const Caso casos[] = {
        {".", 5, ".-.-."},
        {"*", 4, "****"},
        {".", 32767, ""},  // no limit given
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla);
        TQZ_TextEdit edit(&m_Pagina);
        edit.DefineAutoCompletar(acSim);
        edit.setMaxLength(c.maximo);
        Tecla(edit, c.tecla[0] == '.' ? Qt::Key_Period : Qt::Key_Asterisk, QString::fromUtf8(c.tecla));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.esperado));
    }
}

TEST_F(ControlesTest, ListaDePalavrasLidaEGravadaEmWindows1252)
{
    TPastaProgramaTeste pasta;
    const QString arquivo = pasta.Pasta() + QStringLiteral("PROFISSOES.TXT");
    {
        // The block closes the file, so its bytes are on disk before the edit reads them.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A hex escape takes in every hex digit after it. \xC3 works here because O is not one; a
        // following A to F or a number would need a split literal.
        f.write("ESCRIV\xC3O\r\nPEDREIRO\r\n");  // "ESCRIVÃO" in windows-1252
    }
    TQZ_TextEdit edit(&m_Pagina);
    edit.DefineCharCase(ecUpperCase);
    edit.DefineArquivoLookUpItems(arquivo);
    EXPECT_EQ(edit.LookUpItems(), QStringList({QStringLiteral("ESCRIVÃO"), QStringLiteral("PEDREIRO")}));

    // A word that is not in the list is added to the end of the file on leaving.
    edit.setText(QStringLiteral("MECÂNICO"));
    edit.ValidaSaida();
    edit.clear();
    edit.ValidaSaida();  // the first empty exit adds one empty entry
    edit.ValidaSaida();  // later ones find it
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The last bare line break is the empty entry. The new word is stored with the single byte C2,
    // where UTF-8 would need two.
    EXPECT_EQ(f.readAll(), QByteArray("ESCRIV\xC3O\r\nPEDREIRO\r\nMEC\xC2NICO\r\n\r\n"));
    EXPECT_EQ(TQZ_TextEdit::LeListaPalavras(arquivo).size(), 4);
}

// Collects addresses instead of opening a browser. Qt calls the slot by its name, so the class
// needs Q_OBJECT, and the moc include at the end is there because the class is declared in a
// source file.
class AbridorUrl : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void Abre(const QUrl& u) { urls << u; }
};

TEST_F(ControlesTest, AjudaDoCampoAbreAPaginaDaVariavelSoComNumero)
{
    TPastaProgramaTeste pasta;
    pasta.GravaArquivoEstacao(QString(), QStringLiteral("/tmp/x.fdb"));
    {
        TArquivoIni ini(ArquivoEstacao::Caminho());
        ini.GravaTexto(ArquivoEstacao::SECAO_PARAMETROS, ArquivoEstacao::AJUDA, QStringLiteral("https://ajuda.exemplo/"));
    }
    AbridorUrl abridor;
    // The name has to match the slot exactly, since it is only looked up when an address is
    // opened.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &abridor, "Abre");

    TQZ_TextEdit edit(&m_Pagina);
    // Sends just the press, so the help has to react before the button is released.
    auto clica = [&] {
        QMouseEvent clique(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(&edit, &clique);
    };
    AtivaCursorAjudaCampo();
    clica();
    EXPECT_FALSE(CursorAjudaCampoAtivo());
    EXPECT_TRUE(abridor.urls.isEmpty());  // HelpContext 0 only resets the cursor

    edit.DefineHelpContext(42);
    clica();
    EXPECT_TRUE(abridor.urls.isEmpty());  // no help cursor, no page
    // The earlier click used up the help cursor, so it is set again: each page needs its own
    // activation.
    AtivaCursorAjudaCampo();
    clica();
    ASSERT_EQ(abridor.urls.size(), 1);
    EXPECT_EQ(abridor.urls.at(0).toString(), QStringLiteral("https://ajuda.exemplo/variaveis/variavelc_42.htm"));
    // The handler is registered for the whole process, so it is taken out before later tests run.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

}  // namespace

#include "ControlesTest.moc"
