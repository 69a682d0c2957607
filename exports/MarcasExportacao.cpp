/*
 * Walks the in-memory list behind an export grid to count, set or flip its ENVIAR marks. The
 * list's cursor is the shared state: the caller's test judges the row the cursor is on, so each
 * walk moves it. Counting puts it back, MarcaTodas leaves it on the first row, and InverteAtual
 * brings it to the grid's row. The two that change marks return a difference, which a form can add
 * to a total it already shows.
 */
#include "exports/MarcasExportacao.h"

#include "core/data/DataSetMemoria.h"
#include "shell/forms/ModeloGrid.h"
#include "shell/forms/MontaColunasGrid.h"

#include <QColor>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>

namespace MarcasExportacao {

namespace {

// The empty test comes first because calling an empty std::function throws.
bool Marcavel(const TDataSetMemoria& p_Lista, const TLinhaMarcavel& p_Marcavel)
{
    return !p_Marcavel || p_Marcavel(p_Lista);
}

// The markable rows (only the marked ones with p_SoMarcadas); the cursor
// goes back where it was.
int Conta(TDataSetMemoria& p_Lista, const TLinhaMarcavel& p_Marcavel, bool p_SoMarcadas)
{
    if (!p_Lista.Ativo())
        return 0;
    const int atual = p_Lista.NumeroRegistro();
    int n = 0;
    for (p_Lista.Primeiro(); !p_Lista.Fim(); p_Lista.Proximo())
        if (Marcavel(p_Lista, p_Marcavel) &&
            (!p_SoMarcadas || p_Lista.CampoPorNome(QStringLiteral("ENVIAR")).ComoTexto() == SIM))
            ++n;
    // Record numbers start at 1, so with 0 there is no row to go back to.
    if (atual > 0)
        p_Lista.DefineNumeroRegistro(atual);
    return n;
}

}  // namespace

QString Total(int p_Valor)
{
    // The locale is fixed because LeTotal strips exactly this dot: 1234 becomes "1.234" and reads
    // back as 1234.
    return p_Valor == 0 ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).toString(p_Valor);
}

int LeTotal(const QLineEdit& p_Edit)
{
    QString t = p_Edit.text();
    t.remove(QLatin1Char('.'));
    t.remove(QLatin1Char(' '));
    bool ok = false;
    // An empty edit, which is how Total shows zero, fails the conversion and so reads as 0.
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}

int ContaLinhas(TDataSetMemoria& p_Lista, const TLinhaMarcavel& p_Marcavel)
{
    return Conta(p_Lista, p_Marcavel, false);
}

int ContaMarcadas(TDataSetMemoria& p_Lista, const TLinhaMarcavel& p_Marcavel)
{
    return Conta(p_Lista, p_Marcavel, true);
}

int MarcaTodas(TDataSetMemoria& p_Lista, QTableView& p_Grade, const QString& p_Valor, const TLinhaMarcavel& p_Marcavel)
{
    if (!p_Lista.Ativo() || p_Lista.Vazio())
        return 0;
    // Painting is off while the cursor runs through the rows; the early return stands above this
    // so that it cannot leave the grid frozen.
    p_Grade.setUpdatesEnabled(false);
    int mudanca = 0;
    for (p_Lista.Primeiro(); !p_Lista.Fim(); p_Lista.Proximo()) {
        if (!Marcavel(p_Lista, p_Marcavel))
            continue;
        TCampoMemoria& enviar = p_Lista.CampoPorNome(QStringLiteral("ENVIAR"));
        // Rows already at the value are not counted: of 5 markable rows with 2 marked, SIM answers
        // 3 and NAO answers -2.
        if (enviar.ComoTexto() == p_Valor)
            continue;
        p_Lista.Edita();
        enviar.DefineValor(p_Valor);
        p_Lista.Grava();
        mudanca += p_Valor == SIM ? 1 : -1;
    }
    p_Lista.Primeiro();
    p_Grade.setUpdatesEnabled(true);
    p_Grade.viewport()->update();
    return mudanca;
}

int InverteAtual(TDataSetMemoria& p_Lista, QTableView& p_Grade, const TLinhaMarcavel& p_Marcavel)
{
    if (!p_Lista.Ativo() || p_Lista.Vazio())
        return 0;
    // The grid's order may differ from the list's, so its row is mapped to the source first;
    // source row 4 is record 5. With no current index the list's own cursor row is used.
    if (p_Grade.currentIndex().isValid())
        if (TModeloGrid* modelo = ModeloGridDe(p_Grade))
            p_Lista.DefineNumeroRegistro(modelo->mapToSource(p_Grade.currentIndex()).row() + 1);
    if (!Marcavel(p_Lista, p_Marcavel))
        return 0;
    TCampoMemoria& enviar = p_Lista.CampoPorNome(QStringLiteral("ENVIAR"));
    // Whatever is not SIM counts as unmarked, so a blank mark becomes SIM.
    const bool marcada = enviar.ComoTexto() == SIM;
    p_Lista.Edita();
    enviar.DefineValor(marcada ? NAO : SIM);
    p_Lista.Grava();
    p_Grade.viewport()->update();
    return marcada ? -1 : 1;
}

void DestacaDesmarcadas(TDataSetMemoria& p_Lista, QTableView& p_Grade)
{
    TModeloGrid* modelo = ModeloGridDe(p_Grade);
    if (!modelo)
        return;
    // The colour function keeps this pointer, so the list must outlive its use by the model. It
    // reads by row number and leaves the cursor alone; an invalid QColor means no colour of its
    // own.
    TDataSetMemoria* dados = &p_Lista;
    const int coluna = p_Lista.CampoPorNome(QStringLiteral("ENVIAR")).Indice();
    modelo->DefineCorLinha([dados, coluna](int p_Linha) {
        return dados->ValorEm(p_Linha, coluna).toString() == NAO ? QColor(Qt::red) : QColor();
    });
}

}  // namespace MarcasExportacao
