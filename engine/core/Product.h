// What the engine knows of the product it runs: the names, folders and sizes that belong to the game,
// not to the engine. The program fills one record and hands it over (Application::setProduct) before it
// makes a backend; engine code reads only this record and holds no product name of its own.
#pragma once

#include <string>

namespace engine {

struct Product {
    std::string title = "app";      ///< the window's title
    std::string dataFolder = "app";  ///< the data folder's name below $XDG_DATA_HOME or ~/.local/share
    /// Environment variables the engine reads (empty: not read): the data folder outright, a font file
    /// to draw with, the pictures folder.
    std::string dataFolderVariable;
    std::string fontVariable;
    std::string assetsVariable;
    std::string version = "0.0.0";  ///< the build's version
    std::string userAgent;          ///< the User-Agent of HTTP requests (empty: none sent)
    /// The size layouts are written for, in canvas units: the headless screen, the canvas scaler's
    /// default reference and the units of script taps.
    int referenceWidth = 720;
    int referenceHeight = 1280;
};

}  // namespace engine
