// When the program cannot be loaded (its WebAssembly not fetched, or not
// compiled), the page's notice says so under the static form, whose fields
// stay read-only.
Module["onAbort"] = () => {
    const notice = document.getElementById("LoadFailed");
    if (notice) notice.hidden = false;
    document.documentElement.dataset.state = "failed";
};
