#pragma once
// An opt-in of Dataset for rows that several users edit at once. Off by
// default. On, an UPDATE or DELETE also names in its WHERE every written
// column's value as it was read (NULL-safe): a row that another user changed
// meanwhile is not found, and the write is refused like one for a row that was
// deleted, overwriting nothing.
//
// It lives beside Dataset rather than in it so that lists which never use it
// do not depend on it.

class Dataset;

void setWhereAllColumns(Dataset &dataset, bool on);
bool whereAllColumns(const Dataset &dataset);
