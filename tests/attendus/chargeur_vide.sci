function [x,y]=%foncnum_charger()
  try
    _dossier=get_absolute_file_path("vide.sci");
    _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
  catch
    _dossier="";
    [_u,_t,_n]=file();
    _n=_n(:)';
    for _c=_n($:-1:1)
      _p=strindex(_c,["/","\"]);
      if _p<>[] then
        [_fd,_e]=mopen(part(_c,1:max(_p))+"vide.bin","rb");
        if _e==0 then
          mclose(_fd);
          _dossier=part(_c,1:max(_p));
          break;
        end
      end
    end
  end
  _chemin=_dossier+"vide.bin";
  [_fd,_e]=mopen(_chemin,"rb");
  if _e<>0 then
    error("foncnum : données introuvables : "+_chemin);
  end
  x=mget(0,"dl",_fd);
  _marque=mget(44,"uc",_fd);
  _i=fileinfo(_chemin);
  if _i(1)<>44 | or(_marque<>[ 0 0 0 0 0 0 0 0 X X X X X X X X X X X X X X X X 118 105 100 101 46 115 99 105 8 0 0 0 102 111 110 99 110 117 109 49 ]) then
    mclose(_fd);
    error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
  end
  mclose(_fd);
  y=x(1:$);
  x=x(1:0);
endfunction
try
  [x,y]=%foncnum_charger();
catch
  clear %foncnum_charger;
  error(lasterror());
end
clear %foncnum_charger;
plot2d(x,y);
