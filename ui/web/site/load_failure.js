// The WebAssembly fetched and compiled at once (the page's head preloads
// it), and, when the program cannot be loaded (the file not fetched, or not
// compiled), the page's notice shown under the static form, whose fields
// stay read-only. A page opened from a file gets it from file_url.js.
Module["showLoadFailure"] = () => {
    const notice = document.getElementById("LoadFailed");
    if (notice) notice.hidden = false;
    document.documentElement.dataset.state = "failed";
};
Module["onAbort"] = Module["showLoadFailure"];
if (!Module["instantiateWasm"]) {
    Module["instantiateWasm"] = (imports, receiveInstance) => {
        const fetched = () => fetch("trisym.wasm", {credentials: "same-origin"}).then((response) => {
            if (!response.ok) throw new Error("trisym.wasm: " + response.status);
            return response;
        });
        // Compiled as it comes where the server names its type; read whole
        // and compiled otherwise.
        WebAssembly.instantiateStreaming(fetched(), imports)
            .catch(() => fetched().then((response) => response.arrayBuffer())
                .then((bytes) => WebAssembly.instantiate(bytes, imports)))
            .then((result) => receiveInstance(result.instance), Module["showLoadFailure"]);
        return {};
    };
}
