#include "shell/forms/MontaColunasGrid.h"

#include "core/data/DataSetMemoria.h"
#include "core/data/Model.h"
#include "core/base/Texto.h"
#include "shell/forms/ModeloGrid.h"

#include <QHeaderView>
#include <QTableView>

namespace {

constexpr int LARGURA_MINIMA = 15;

QString TextoEstilo(TFontStyles p_Estilos)
{
    QStringList partes;
    if (p_Estilos & fsBold)
        partes << QStringLiteral("[fsBold]");
    if (p_Estilos & fsItalic)
        partes << QStringLiteral("[fsItalic]");
    if (p_Estilos & fsUnderline)
        partes << QStringLiteral("[fsUnderline]");
    if (p_Estilos & fsStrikeOut)
        partes << QStringLiteral("[fsStrikeOut]");
    return partes.join(QLatin1Char(' '));
}

// The attributes of the object's class onto the fields they name.
void AplicaAtributos(const TModel& p_Objeto, const TDataSetMemoria& p_DataSet, TModeloGrid& p_Modelo)
{
    for (const TPropriedade& p : p_Objeto.Mapa().Propriedades()) {
        const TCampo* a = p.Campo();
        if (!a)
            continue;
        const TCampoMemoria* campo = p_DataSet.ProcuraCampo(a->Nome());
        if (!campo)
            continue;
        TCampoGrid& c = p_Modelo.Campo(campo->Indice());
        if (!a->MostraNoGride()) {
            c.visivel = false;
            continue;
        }
        c.titulo = a->Titulo();
        c.origem = a->CampoPesquisa();
        c.tag = a->PermiteConsulta() ? 1 : 0;
        const QString alinhamento = a->AlinhamentoGrid();
        if (alinhamento == QStringLiteral("E"))
            c.alinhamento = Qt::AlignLeft;
        else if (alinhamento == QStringLiteral("D"))
            c.alinhamento = Qt::AlignRight;
        else if (alinhamento == QStringLiteral("C"))
            c.alinhamento = Qt::AlignHCenter;
        if (a->TamanhoColunaGrid() > 0)
            c.larguraExibicao = a->TamanhoColunaGrid();
        else if (a->Tamanho() > 0)
            c.larguraExibicao = a->Tamanho();
        if (a->GridFontColor() != 0)
            c.corFonte = NomeCor(a->GridFontColor());
        if (a->GridFontStyle() != 0)
            c.estiloFonte = TextoEstilo(a->GridFontStyle());
        if (!a->Mascara().isEmpty()) {
            switch (campo->Tipo()) {
            case TTipoColuna::Inteiro:
            case TTipoColuna::Escalado:
            case TTipoColuna::Flutuante:
                c.formatoExibicao = a->Mascara();
                break;
            case TTipoColuna::Texto:
                c.mascaraEdicao = a->Mascara();
                break;
            default:
                break;
            }
        }
        if (a->GridCheckBox())
            c.tag += 10;
    }
}

}  // namespace

TModeloGrid* ModeloGridDe(const QTableView& p_View)
{
    return qobject_cast<TModeloGrid*>(p_View.model());
}

void MontaColunasGrid(const TModel* p_Objeto, TDataSetMemoria& p_ClientDataSet, QTableView& p_View,
                      bool p_PermiteOrdenar, const QString& p_CampoFavorito)
{
    TModeloGrid* modelo = ModeloGridDe(p_View);
    if (!modelo) {
        modelo = new TModeloGrid(&p_ClientDataSet, &p_View);
        p_View.setModel(modelo);
    } else if (modelo->DataSet() != &p_ClientDataSet) {
        modelo->DefineDataSet(&p_ClientDataSet);
    }
    modelo->RedefineCampos();
    if (p_Objeto)
        AplicaAtributos(*p_Objeto, p_ClientDataSet, *modelo);

    // The grid is drawn once, after every column is in place.
    p_View.setUpdatesEnabled(false);
    QHeaderView* cabecalho = p_View.horizontalHeader();
    cabecalho->setMinimumSectionSize(1);
    for (int i = 0; i < modelo->NumeroCampos(); ++i) {
        TCampoGrid& c = modelo->Campo(i);
        if (c.visivel && c.larguraExibicao <= 0)
            c.larguraExibicao = LARGURA_MINIMA;
    }
    modelo->AtualizaColunas();
    // Columns in field order, whatever an earlier favourite moved.
    for (int col = 0; col < modelo->columnCount(); ++col)
        cabecalho->moveSection(cabecalho->visualIndex(col), col);
    QString origemFavorita;
    for (int col = 0; col < modelo->columnCount(); ++col) {
        p_View.setColumnWidth(col, modelo->Campo(modelo->CampoDaColuna(col)).larguraExibicao);
        if (!p_CampoFavorito.isEmpty() && modelo->TituloColuna(col) == p_CampoFavorito)
            origemFavorita = modelo->DicaColuna(col);
    }
    // The rows come in the query's order until the user sorts them.
    cabecalho->setSortIndicator(-1, Qt::AscendingOrder);
    modelo->sort(-1);
    p_View.setSortingEnabled(p_PermiteOrdenar);
    if (!origemFavorita.isEmpty()) {
        const qsizetype ponto = origemFavorita.indexOf(QLatin1Char('.'));
        const QString nome = Apara(ponto < 0 ? origemFavorita : origemFavorita.mid(ponto + 1));
        const int col = modelo->ColunaDoCampo(nome);
        if (col >= 0)
            cabecalho->moveSection(cabecalho->visualIndex(col), 0);
    }
    p_View.setUpdatesEnabled(true);
}
