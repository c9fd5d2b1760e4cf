#pragma once
// The printed listings of the knowledge-base catalogues: one per catalogue
// page, each printing the rows of the page's open query in its order, and the
// listing of the privacy risks with their suggested security measures, read
// by its own queries.

class Connection;
class Dataset;
class QWidget;

// Prepares and previews the listing of a catalogue page (a TfrmTabelasAuxiliares
// page number; the risks and maturity pages have none here). The rows are
// printed as the page shows them; its current row is never moved.
void ImprimirListagemCatalogo(int pagina, Dataset *qry, QWidget *parent = nullptr);

// Prepares and previews every risk of the organisation with its suggested
// measures.
void ImprimirListagemRisco(Connection *conn, QWidget *parent = nullptr);
