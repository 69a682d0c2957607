/*
 * Turns dataset events into Qt model notifications so that attached views follow the data. Liga
 * registers an observer that forwards to Evento and Desliga removes it; the constructor,
 * destructor and DefineDataSet keep the two paired. The row count views were told of is kept apart
 * from the dataset's own and, once the model is built, changes only between Qt's begin and end
 * calls.
 */
#include "core/data/ModeloDataSetMemoria.h"

#include "core/data/DataSetMemoria.h"

#include <algorithm>

TModeloDataSetMemoria::TModeloDataSetMemoria(TDataSetMemoria* p_DataSet, QObject* p_Pai)
    : QAbstractTableModel(p_Pai)
    , m_DataSet(p_DataSet)
{
    Liga();
    m_Linhas = m_DataSet ? m_DataSet->QuantidadeRegistros() : 0;
}

TModeloDataSetMemoria::~TModeloDataSetMemoria()
{
    Desliga();
}

void TModeloDataSetMemoria::Liga()
{
    // The callback captures this, so it must be removed before the model dies; the destructor does
    // that through Desliga.
    if (m_DataSet)
        m_Observador = m_DataSet->AdicionaObservador(
            [this](TDataSetMemoria::TEvento e, int linha) { Evento(int(e), linha); });
}

void TModeloDataSetMemoria::Desliga()
{
    if (m_DataSet && m_Observador)
        m_DataSet->RemoveObservador(m_Observador);
    m_Observador = 0;
}

void TModeloDataSetMemoria::DefineDataSet(TDataSetMemoria* p_DataSet)
{
    beginResetModel();
    // Must run before the pointer changes, because the observer number belongs to the old dataset.
    Desliga();
    m_DataSet = p_DataSet;
    Liga();
    m_Linhas = m_DataSet ? m_DataSet->QuantidadeRegistros() : 0;
    endResetModel();
}

void TModeloDataSetMemoria::Evento(int p_Evento, int p_Linha)
{
    using E = TDataSetMemoria::TEvento;
    switch (E(p_Evento)) {
    case E::Estrutura:
        beginResetModel();
        m_Linhas = m_DataSet ? m_DataSet->QuantidadeRegistros() : 0;
        endResetModel();
        break;
    case E::RegistroIncluido:
        // One row at a time, so a bulk edit costs each row once.
        if (p_Linha < 0 || p_Linha > m_Linhas) {
            // A row outside the announced range means the counts have drifted, so a full reset
            // reads the count again. With 3 rows, 0 to 3 can be inserted and 4 resets.
            Evento(int(E::Estrutura), -1);
            break;
        }
        beginInsertRows(QModelIndex(), p_Linha, p_Linha);
        ++m_Linhas;
        endInsertRows();
        break;
    case E::RegistroExcluido:
        if (p_Linha < 0 || p_Linha >= m_Linhas) {
            Evento(int(E::Estrutura), -1);
            break;
        }
        beginRemoveRows(QModelIndex(), p_Linha, p_Linha);
        --m_Linhas;
        endRemoveRows();
        break;
    case E::RegistroAlterado:
        if (p_Linha >= 0 && columnCount() > 0)
            emit dataChanged(index(p_Linha, 0), index(p_Linha, columnCount() - 1));
        break;
    case E::Destruido:
        beginResetModel();
        m_DataSet = nullptr;
        // Zeroed without RemoveObservador, so a later Desliga makes no call on the dying dataset.
        m_Observador = 0;
        m_Linhas = 0;
        endResetModel();
        break;
    case E::Cursor: break;
    }
}

int TModeloDataSetMemoria::rowCount(const QModelIndex& p_Pai) const
{
    if (p_Pai.isValid() || !m_DataSet)
        return 0;
    // Not the dataset's own count: Qt expects the old number of rows until beginInsertRows or
    // beginRemoveRows has run.
    return m_Linhas;
}

int TModeloDataSetMemoria::columnCount(const QModelIndex& p_Pai) const
{
    if (p_Pai.isValid() || !m_DataSet || !m_DataSet->Ativo())
        return 0;
    // The smaller number wins: 2 titles over 5 fields show 2 columns, 5 titles over 3 fields show
    // 3.
    return m_Titulos.isEmpty() ? m_DataSet->NumeroCampos()
                               : std::min<int>(int(m_Titulos.size()), m_DataSet->NumeroCampos());
}

void TModeloDataSetMemoria::DefineTitulos(const QStringList& p_Titulos)
{
    beginResetModel();
    m_Titulos = p_Titulos;
    endResetModel();
}

QVariant TModeloDataSetMemoria::data(const QModelIndex& p_Indice, int p_Papel) const
{
    if (!m_DataSet || !p_Indice.isValid() || p_Indice.row() >= rowCount() || p_Indice.column() >= columnCount())
        return QVariant();
    const TCampoMemoria& campo = m_DataSet->CampoDe(p_Indice.column());
    switch (p_Papel) {
    case Qt::DisplayRole:
        return campo.TextoExibicaoDe(m_DataSet->ValorEm(p_Indice.row(), p_Indice.column()));
    case Qt::EditRole: {
        const QVariant v = m_DataSet->ValorEm(p_Indice.row(), p_Indice.column());
        if (v.metaType() == QMetaType::fromType<TNumeroEscalado>()) {
            const auto e = v.value<TNumeroEscalado>();
            double div = 1;
            // Builds the power of ten from the scale: valor 12345 with escala 2 is divided by 100
            // and gives 123.45.
            for (int i = 0; i < e.escala; ++i)
                div *= 10;
            return double(e.valor) / div;
        }
        return v;
    }
    case Qt::TextAlignmentRole:
        switch (campo.Tipo()) {
        case TTipoColuna::Inteiro:
        case TTipoColuna::Escalado:
        case TTipoColuna::Flutuante: return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default: return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default: return QVariant();
    }
}

QVariant TModeloDataSetMemoria::headerData(int p_Secao, Qt::Orientation p_Orientacao, int p_Papel) const
{
    if (p_Papel != Qt::DisplayRole)
        return QVariant();
    if (p_Orientacao == Qt::Horizontal) {
        if (!m_DataSet || p_Secao < 0 || p_Secao >= columnCount())
            return QVariant();
        return m_Titulos.isEmpty() ? m_DataSet->CampoDe(p_Secao).Nome() : m_Titulos.at(p_Secao);
    }
    return p_Secao + 1;
}
