#pragma once
// Version data of the program. The copyright line is shown in the
// installed language (context "Version").

#include <QtGlobal>

inline constexpr const char* kFileVersion = "2.0.0.0";
inline constexpr const char* kProductVersion = "2.0.0.0";
inline constexpr const char* kFileDescription = "Quendra Applicazione MFC";
inline constexpr const char* kProductName = "Quendra Applicazione";
inline constexpr const char* kLegalCopyright = QT_TRANSLATE_NOOP("Version", "© 2026 Gli sviluppatori di Quendra");
